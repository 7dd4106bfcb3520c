/*
 * Defines XVECTOR2, XVECTOR3 and XVECTOR4 from templates over the number of components.
 * `defineVector` makes the type with the methods that all three share, and `addGeometry` adds
 * lengths and in-place arithmetic for the first two. It must directly follow its `defineVector`,
 * since `setMathFunctions` writes to whichever table is on top of the stack.
 */
#include "scripting/effect_scripting/values/Conventions.h"
#include "scripting/effect_scripting/values/Modules.h"

namespace vexa::effects {
namespace {

// XVECTOR2 has one text for every refusal. The others name a wrong single argument differently:
// given a tagged XVECTOR2, XVECTOR3 reports its tag, but XVECTOR4 reports the plain Lua type,
// `table`.
[[noreturn]] void refuseArguments(lua_State* L, Kind kind, int count) {
  if (kind == Kind::Vector2) lua::raise(L, "XVECTOR2 构造参数错误");
  if (count != 1) raiseWrongCount(L, kind, count);
  raiseWrongType(L, kind,
                 kind == Kind::Vector3 ? typeName(L, kFirstArgument) : luaL_typename(L, kFirstArgument));
}

template <size_t N>
int construct(lua_State* L) {
  constexpr Kind kind = kKindOf<Vector<N>>;
  const int count = argumentCount(L) - 1;
  if (count == 0) return answer(L, Vector<N>{});
  if (count == N) return pushFromArguments(L, kind);
  if (count != 1) refuseArguments(L, kind, count);

  const Kind given = kindOf(L, kFirstArgument);
  if (given == Kind::Number) return bind<filled<Vector<N>>, kFirstArgument>(L);
  if (given == kind) return pushCopy(L, kind, kFirstArgument);
  if (kind != Kind::Vector4 || given != Kind::Vector3) refuseArguments(L, kind, count);

  // Only an XVECTOR4 made from an XVECTOR3 gets here: 1, 2, 3 becomes 1, 2, 3, 1.
  const int point = pushUnset(L, kind);
  copyComponents(L, given, kFirstArgument, point);
  push(L, 1.0);
  setComponent(L, point, vectorKey(3));
  return 1;
}

template <size_t N>
int isZero(lua_State* L) {
  lua_settop(L, 1);
  // The comparison is exact, and an unset component makes the answer false instead of raising. The
  // tested values stay on the stack under the answer, which alone is returned.
  push(L, std::ranges::all_of(typeOf(kKindOf<Vector<N>>).keys, [L](Key key) {
         return pushComponent(L, 1, key) == LUA_TNUMBER && lua_tonumber(L, -1) == 0;
       }));
  return 1;
}

template <size_t N>
int normalizeInPlace(lua_State* L) {
  // The whole vector is read before any of it is written, so a field that is no number raises with
  // the vector unchanged.
  auto v = read<Vector<N>>(L, 1);
  const double length = normalize(v);
  write(L, 1, v);
  push(L, length);
  return 1;
}

template <size_t N>
void defineVector(lua_State* L) {
  using V = Vector<N>;
  defineType(L, kKindOf<V>, construct<N>);
  setMathFunctions(L, {{"Set", setEach<kKindOf<V>>},
                       {"Clear", assign<zero<V>>},
                       {"IsZero", isZero<N>},
                       {"IsEquals", bind<isNearEach<V>>},
                       {N == 2 ? "MinMemberValue" : "MinMember", bind<smallest<V>>},
                       {N == 2 ? "MaxMemberValue" : "MaxMember", bind<largest<V>>}});
}

// Only an XVECTOR3 returns itself from its in-place arithmetic.
template <size_t N, auto F>
constexpr lua_CFunction kArithmetic = N == 3 ? chained<update<F>> : update<F>;

template <size_t N>
void addGeometry(lua_State* L) {
  using V = Vector<N>;
  setMathFunctions(L, {{"Magnitude", bind<magnitude<V>>},
                       {"SquaredMagnitude", bind<squaredMagnitude<V>>},
                       {"Normalize", normalizeInPlace<N>},
                       {"Snap", update<snapped<N>>},
                       {"AddVecWith", kArithmetic<N, sum<V>>},
                       {"SubVecWith", kArithmetic<N, difference<V>>},
                       {"MulFloatWith", kArithmetic<N, scaled<V>>},
                       {"DevFloatWith", kArithmetic<N, divided<V>>}});
}

}  // namespace

void openVectors(lua_State* L) {
  defineVector<2>(L);
  addGeometry<2>(L);

  defineVector<3>(L);
  addGeometry<3>(L);
  setMathFunctions(L, {{"MagnitudeH", bind<horizontalMagnitude>},
                       {"SquaredMagnitudeH", bind<squaredHorizontalMagnitude>},
                       {"CrossProduct", assign<cross>}});

  // Without `addGeometry`, this type gets none of the in-place arithmetic methods.
  defineVector<4>(L);
}

}  // namespace vexa::effects
