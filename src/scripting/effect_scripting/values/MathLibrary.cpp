#include "scripting/effect_scripting/values/MathValue.h"
#include "scripting/effect_scripting/values/Modules.h"

namespace vexa::effects {
namespace {

constexpr const char* kRayCast = "XG_CastRay";
constexpr const char* kEngineRayCast = "__XG_CastRay__";

template <Kind kKind>
int is(lua_State* L) {
  push(L, kindOf(L, 1) == kKind);
  return 1;
}

int nameType(lua_State* L) {
  pushTypeName(L, 1);
  return 1;
}

// Goes through the operators, so it serves whatever can be scaled and added.
int interpolate(lua_State* L) {
  const double t = read<double>(L, 3);
  for (const int end : {1, 2}) {
    lua_pushvalue(L, end);
    lua_pushnumber(L, end == 1 ? 1 - t : t);
    lua_arith(L, LUA_OPMUL);
  }
  lua_arith(L, LUA_OPADD);
  return 1;
}

Kind sharedKind(lua_State* L) {
  const Kind kind = kindOf(L, 1);
  return kind == kindOf(L, 2) ? kind : Kind::Other;
}

int crossProduct(lua_State* L) {
  switch (sharedKind(L)) {
    case Kind::Vector2: return bind<planarCross>(L);
    case Kind::Vector3: return bind<cross>(L);
    default: return 0;
  }
}

int dotProduct(lua_State* L) {
  switch (sharedKind(L)) {
    case Kind::Vector2: return bind<dot<Vector2>>(L);
    case Kind::Vector3: return bind<dot<Vector3>>(L);
    case Kind::Quaternion: return bind<dot<Quaternion>>(L);
    case Kind::Number: push(L, lua_tonumber(L, 1) * lua_tonumber(L, 2)); return 1;
    default: return 0;
  }
}

std::tuple<double, Vector3> lengthAndDirection(Vector3 v) {
  const double length = normalize(v);
  return {length, v};
}

int normalizedCopy(lua_State* L) {
  switch (kindOf(L, 1)) {
    case Kind::Vector3: return bind<lengthAndDirection>(L);
    case Kind::Quaternion: return bind<unit>(L);
    default: return 0;
  }
}

void storePoint(lua_State* L, int point, int destination) {
  for (const Key key : typeOf(Kind::Vector3).keys) pushComponent(L, point, key);
  callMethod(L, destination, "Set", 3);
}

// Older scripts pass two more vectors, to be filled with the ray's start and end.
int castRay(lua_State* L) {
  const int count = argumentCount(L);
  if (count != 2 && count != 4) return 0;
  lua_settop(L, count);
  if (count == 4)
    lua::printLine(L, "您应该使用 local start, end_ = XG_CastRay(viewport, vec3) 的方式以提高性能");

  lua_getglobal(L, kEngineRayCast);
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 2);
  lua_call(L, 2, 2);
  if (count == 2) return 2;
  storePoint(L, 5, 3);
  storePoint(L, 6, 4);
  return 0;
}

}  // namespace

void openMathLibrary(lua_State* L) {
  lua_getglobal(L, "math");
  if (lua_getfield(L, -1, "mod") == LUA_TNIL) {
    lua_getfield(L, -2, "fmod");
    lua_setfield(L, -3, "mod");
  }
  lua_pop(L, 1);
  setMathFunctions(L, {{"isNumber", is<Kind::Number>},
                       {"isVec2", is<Kind::Vector2>},
                       {"isVec3", is<Kind::Vector3>},
                       {"isVec4", is<Kind::Vector4>},
                       {"isM3", is<Kind::Matrix3>},
                       {"isM4", is<Kind::Matrix4>},
                       {"isQuaternion", is<Kind::Quaternion>},
                       {"typeName", nameType},
                       {"mul_m3_vec2", bind<projected2D>},
                       {"mul_m3_vec3", bind<transformed<3>>},
                       {"mul_m3_m3", bind<product<3>>},
                       {"mul_m4_float", bind<scaled<Matrix4>>},
                       {"mul_m4_vec3", bind<projectedStrictly>},
                       {"mul_m4_vec4", bind<transformed<4>>},
                       {"mul_m4_m4", bind<product<4>>},
                       {"mul_quaternion_vec3", bind<rotated>}});

  lua_getglobal(L, kRayCast);
  lua_setglobal(L, kEngineRayCast);
  lua_pushglobaltable(L);
  setMathFunctions(L, {{"X_Equals", bind<isNear>},
                       {"LERPVec", interpolate},
                       {"CrossProduct", crossProduct},
                       {"DotProduct", dotProduct},
                       {"Normalize", normalizedCopy},
                       {kRayCast, castRay}});
}

}  // namespace vexa::effects
