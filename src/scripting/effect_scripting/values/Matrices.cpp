/*
 * Fills the type tables of XMATRIX3 and XMATRIX4 with a constructor, constants and methods.
 * Operations on a whole matrix wrap a C++ function in an adapter such as `bind` or `update`, while
 * rows, columns and the translation are moved one component at a time by `pushLine` and
 * `setLineFrom`. Those two know a line only through `Line`, so rows and columns share their code.
 * The order in `openMatrices` matters: what follows a `defineMatrix` adds to the type table on top
 * of the stack.
 */
#include "scripting/effect_scripting/values/Conventions.h"
#include "scripting/effect_scripting/values/Modules.h"

namespace vexa::effects {
namespace {

constexpr int kIdentity = 0;
constexpr int kCleared = 1;

// The elements of an array, unlike separate arguments, must be numbers.
int pushFromArray(lua_State* L, Kind kind) {
  // Positions count from 1 in the order of the type's keys, so the fourth of nine elements becomes
  // `_21`. The raw read passes over metamethods, and a numeric string is refused because the type
  // itself is tested.
  const int matrix = pushUnset(L, kind);
  lua_Integer position = 0;
  for (const Key key : typeOf(kind).keys) {
    if (lua_rawgeti(L, kFirstArgument, ++position) != LUA_TNUMBER)
      raiseWrongType(L, kind, luaL_typename(L, -1));
    setComponent(L, matrix, key);
  }
  return 1;
}

template <size_t N>
int construct(lua_State* L) {
  constexpr Kind kind = kKindOf<Matrix<N>>;
  const int count = argumentCount(L) - 1;
  if (count == 0) return answer(L, Matrix<N>{});
  if (count == N * N) return pushFromArguments(L, kind);
  if (count == 1) {
    const Kind given = kindOf(L, kFirstArgument);
    // The kind is tested first because `lua_tonumber` gives 0 for what is no number, and that
    // would pass for `kIdentity`.
    const auto is = [&](int code) {
      return given == Kind::Number && lua_tonumber(L, kFirstArgument) == code;
    };
    if (given == kind) return pushCopy(L, kind, kFirstArgument);
    if (is(kIdentity)) return answer(L, identity<N>());
    // An XMATRIX4 given 1 matches nothing here and comes out unset.
    if (is(kCleared) && N == 3) return answer(L, Matrix<N>{});
    if (lua_istable(L, kFirstArgument) && lua_rawlen(L, kFirstArgument) == N * N)
      return pushFromArray(L, kind);
  }
  // Other arguments do not raise: XMATRIX3 with five of them gives a matrix whose components are
  // unset.
  pushUnset(L, kind);
  return 1;
}

// A row or a column, counted from 0; as a vector it has its first three elements.
struct Line {
  bool isRow;
  int number;

  // Row 1 at position 2 is key 10, `_23`; column 1 at position 2 is key 13, `_32`.
  Key key(int position) const { return isRow ? elementKey(number, position) : elementKey(position, number); }
};

constexpr bool kRow = true;
constexpr bool kColumn = false;
constexpr Line kTranslationRow{kRow, 3};

// The line that the method's first argument names, if the matrix has it.
std::optional<Line> chosenLine(lua_State* L, bool isRow, int size) {
  // A value that is no number counts as 0, and so does a fraction such as 1.5, which
  // `lua_tointeger` cannot convert; both are then out of range.
  const auto number = lua_type(L, 2) == LUA_TNUMBER ? lua_tointeger(L, 2) : 0;
  if (number < 1 || number > size) return std::nullopt;
  return Line{isRow, static_cast<int>(number) - 1};
}

int pushLine(lua_State* L, Line line) {
  lua_settop(L, 1);
  const int vector = pushUnset(L, Kind::Vector3);
  for (int i = 0; i < 3; ++i) {
    pushComponent(L, 1, line.key(i));
    setComponent(L, vector, vectorKey(i));
  }
  return 1;
}

int setLineFrom(lua_State* L, Line line, int vector) {
  // A missing vector becomes nil here, so reading it raises instead of indexing the key that would
  // be pushed into its slot.
  lua_settop(L, vector);
  for (int i = 0; i < 3; ++i) {
    pushComponent(L, vector, vectorKey(i));
    setComponent(L, 1, line.key(i));
  }
  return 0;
}

template <int N>
int getRow(lua_State* L) {
  const auto row = chosenLine(L, kRow, N);
  return row ? pushLine(L, *row) : luaL_argerror(L, 2, "row out of range");
}

// A column out of range gives `Vector3{}`, where `getRow` raises and `setLine` leaves the matrix
// as it is.
template <int N>
int getColumn(lua_State* L) {
  const auto column = chosenLine(L, kColumn, N);
  return column ? pushLine(L, *column) : answer(L, Vector3{});
}

template <bool kIsRow>
int setLine(lua_State* L) {
  const auto line = chosenLine(L, kIsRow, 4);
  return line ? setLineFrom(L, *line, 3) : 0;
}

int getRotatePart(lua_State* L) {
  lua_settop(L, 1);
  return pushCopy(L, Kind::Matrix3, 1);
}

// With any other number of arguments the matrix stays as it is and nothing is raised.
int rotateAxis(lua_State* L) {
  switch (argumentCount(L) - 1) {
    case 2: return assign<rotationAbout>(L);
    case 3: return assign<rotationAboutLine>(L);
    default: return 0;
  }
}

// Works on its nine arguments alone; the matrix it is called on is not read.
int determinantOfArguments(lua_State* L) {
  Matrix3 m;
  int argument = kFirstArgument;
  for (double& element : m) element = read<double>(L, argument++);
  push(L, determinant3(m));
  return 1;
}

template <size_t N>
void defineMatrix(lua_State* L) {
  defineType(L, kKindOf<Matrix<N>>, construct<N>);
  setInteger(L, "IDENTITY", kIdentity);
  setMathFunctions(L, {{"Clear", assign<zero<Matrix<N>>>},
                       {"Identity", assign<identity<N>>},
                       {"Transpose", update<transposed<N>>},
                       {"GetRow", getRow<N>},
                       {"GetCol", getColumn<N>}});
}

}  // namespace

void openMatrices(lua_State* L) {
  defineMatrix<3>(L);
  // Only XMATRIX3 gets this name, as only its constructor takes the code.
  setInteger(L, "CLEARED", kCleared);
  setMathFunctions(L, {{"Translate", assign<translation2D>},
                       {"Rotate", assign<rotation2D>},
                       {"InverseTM", update<inverse3>}});

  // The upper-left 3x3 of an XMATRIX4 has the keys of an XMATRIX3, so it can be read and set as one.
  defineMatrix<4>(L);
  // A `Get` name pushes a result where its partner changes the matrix in place: `GetInverse` and
  // `Inverse` both run `inverse4`.
  setMathFunctions(L, {{"Set", setFromValue<Kind::Matrix4>},
                       {"GetTranspose", bind<transposed<4>>},
                       {"GetInverse", bind<inverse4>},
                       {"Inverse", update<inverse4>},
                       {"GetInverseTM", bind<transformInverse>},
                       {"InverseTM", update<transformInverse>},
                       {"Determinant", bind<determinant4>},
                       {"Det3x3", determinantOfArguments},
                       {"Translate", assign<translation>},
                       {"RotateX", assign<rotationX>},
                       {"RotateY", assign<rotationY>},
                       {"RotateZ", assign<rotationZ>},
                       {"RotateAxis", rotateAxis},
                       {"Scale", assign<scaling>},
                       {"SetRotatePart", setFromValue<Kind::Matrix3>},
                       {"GetRotatePart", getRotatePart},
                       {"SetTransPart", [](lua_State* L) { return setLineFrom(L, kTranslationRow, 2); }},
                       {"GetTransPart", [](lua_State* L) { return pushLine(L, kTranslationRow); }},
                       {"SetRow", setLine<kRow>},
                       {"SetCol", setLine<kColumn>},
                       {"TransformCoord", bind<projected>},
                       {"MulVec", bind<transformed<3>>},
                       {"MulMatWith", update<product<4>>},
                       {"MulFloatWith", update<scaled<Matrix4>>},
                       {"DevFloatWith", update<divided<Matrix4>>},
                       {"AddMatWith", update<sum<Matrix4>>},
                       {"SubMatWith", update<difference<Matrix4>>}});
}

}  // namespace vexa::effects
