/*
 * Gives the math types their arithmetic metamethods. `serve` finds the kinds of both operands and
 * offers them to its pairings from left to right. The first pairing that accepts them runs its
 * function and leaves the result on the stack; if none does, an error names both operands. The
 * pairing, not the function, decides which orders of operands are allowed.
 */
#include <fmt/format.h>

#include "scripting/effect_scripting/values/MathValue.h"
#include "scripting/effect_scripting/values/Modules.h"

namespace vexa::effects {
namespace {

template <auto F, size_t I>
constexpr Kind kOperand = kKindOf<std::tuple_element_t<I, Parameters<F>>>;

// A pairing pushes F's result when it accepts the operands. F's parameters say which kinds it takes.
template <auto F>
struct InOrder {
  // `bind` runs only when both kinds match, and its nonzero count of results then ends the search
  // in `serve`.
  static bool apply(lua_State* L, Kind left, Kind right) {
    return left == kOperand<F, 0> && right == kOperand<F, 1> && bind<F>(L);
  }
};

template <auto F>
struct EitherOrder {
  static bool apply(lua_State* L, Kind left, Kind right) {
    if (left != kOperand<F, 1> || right != kOperand<F, 0>) return InOrder<F>::apply(L, left, right);
    // `serve` has cut the stack to the two operands, so this swaps them, and `v * 2` and `2 * v`
    // give F the same arguments.
    lua_rotate(L, 1, 1);
    return bind<F>(L);
  }
};

// The left operand's fields are read as they stand, whatever it is.
template <auto F>
struct AnyLeft {
  // A plain table with x, y and z can thus stand to the left of an XVECTOR3. A number there raises
  // when its fields are read, not as an illegal operation.
  static bool apply(lua_State* L, Kind, Kind right) { return right == kOperand<F, 1> && bind<F>(L); }
};

template <char kSymbol, typename... Pairings>
int serve(lua_State* L) {
  lua_settop(L, 2);
  const Kind left = kindOf(L, 1);
  const Kind right = kindOf(L, 2);
  if ((Pairings::apply(L, left, right) || ...)) return 1;
  lua::raise(L, fmt::format("Illegal operation: {} {} {}", typeName(L, 1), kSymbol, typeName(L, 2)));
}

// Every type accepts the same products, so it does not matter whose handler serves one.
// clang-format off
constexpr lua_CFunction kMultiply = serve<'*',
    InOrder<multipliedEach<Vector2>>, EitherOrder<scaled<Vector2>>,
    InOrder<multipliedEach<Vector3>>, EitherOrder<scaled<Vector3>>,
    InOrder<multipliedEach<Vector4>>, EitherOrder<scaled<Vector4>>,
    InOrder<product<3>>, EitherOrder<projected2D>, EitherOrder<transformed<3>>,
    InOrder<product<4>>, EitherOrder<projectedStrictly>, EitherOrder<transformed<4>>, EitherOrder<scaled<Matrix4>>,
    InOrder<hamiltonProduct>, EitherOrder<rotated>, EitherOrder<scaled<Quaternion>>>;
// clang-format on

template <typename T, template <auto> typename Pairing, typename... Quotients>
void setArithmetic(lua_State* L) {
  pushTypeTable(L, kKindOf<T>);
  setMathFunctions(L, {{"__add", serve<'+', Pairing<sum<T>>>},
                       {"__sub", serve<'-', Pairing<difference<T>>>},
                       {"__mul", kMultiply},
                       {"__div", serve<'/', Quotients...>}});
}

template <typename V, template <auto> typename Pairing>
void setVectorArithmetic(lua_State* L) {
  setArithmetic<V, Pairing, InOrder<divided<V>>, Pairing<dividedEach<V>>>(L);
}

}  // namespace

void openOperators(lua_State* L) {
  setVectorArithmetic<Vector2, InOrder>(L);
  setVectorArithmetic<Vector3, AnyLeft>(L);
  setVectorArithmetic<Vector4, AnyLeft>(L);

  pushTypeTable(L, Kind::Matrix3);
  setMathFunctions(L, {{"__mul", kMultiply}});
  setArithmetic<Matrix4, InOrder, InOrder<divided<Matrix4>>>(L);

  setArithmetic<Quaternion, InOrder, InOrder<timesReciprocal>>(L);
  // `setArithmetic` has left the quaternion's table on top, so `__pow` joins the other operators
  // there.
  setMathFunctions(L, {{"__pow", serve<'^', InOrder<rotatedByCrossProducts>>}});
}

}  // namespace vexa::effects
