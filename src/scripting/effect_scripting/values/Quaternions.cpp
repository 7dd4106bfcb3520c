/*
 * Defines XQUATERNION with its constructor and methods. The constructor chooses by the number of
 * arguments: one is copied, two are an axis and an angle, three are Euler angles and four are the
 * components. Arguments are put in order on the stack first, because what consumes them goes by
 * position.
 */
#include "scripting/effect_scripting/engine/Rotations.h"
#include "scripting/effect_scripting/values/Conventions.h"
#include "scripting/effect_scripting/values/Modules.h"

namespace vexa::effects {
namespace {

constexpr Kind kKind = Kind::Quaternion;

// Moves a constructor's first argument behind the others.
void moveFirstToEnd(lua_State* L) {
  lua_rotate(L, kFirstArgument, -1);
}

int constructFromAxisAndAngle(lua_State* L) {
  // Axis and angle may come in either order: a number in front is moved behind the vector. Two
  // numbers fail the next test and give an unset quaternion.
  if (kindOf(L, kFirstArgument) == Kind::Number) moveFirstToEnd(L);
  if (kindOf(L, kFirstArgument) == Kind::Vector3 && kindOf(L, kFirstArgument + 1) == Kind::Number) {
    return bind<fromAxisAngle, kFirstArgument>(L);
  }
  pushUnset(L, kKind);
  return 1;
}

int construct(lua_State* L) {
  const int count = argumentCount(L) - 1;
  // `moveFirstToEnd` turns everything up to the top of the stack, so the top must be the last
  // counted argument.
  lua_settop(L, count + 1);
  switch (count) {
    case 0: return answer(L, Quaternion{});
    case 1:
      if (kindOf(L, kFirstArgument) != kKind) raiseWrongType(L, kKind, typeName(L, kFirstArgument));
      return pushCopy(L, kKind, kFirstArgument);
    case 2: return constructFromAxisAndAngle(L);
    case 3: return bind<fromEulerAngles, kFirstArgument>(L);
    case 4:
      // The order w, x, y, z becomes x, y, z, w, which is that of the type's keys.
      moveFirstToEnd(L);  // Here alone w comes first.
      return pushFromArguments(L, kKind);
    default: raiseWrongCount(L, kKind, count);
  }
}

}  // namespace

void openQuaternion(lua_State* L) {
  defineType(L, kKind, construct);
  // Methods that change the quaternion return it only where `chained` wraps them, so a script
  // cannot go on calling after `Inverse`.
  setMathFunctions(L, {{"Set", chained<setEach<kKind>>},
                       {"SetWithQuaternion", setFromValue<kKind>},
                       {"Clear", chained<assign<zero<Quaternion>>>},
                       {"Identity", chained<assign<noRotation>>},
                       {"Norm", bind<magnitude<Quaternion>>},
                       {"Normalize", chained<update<unit>>},
                       {"Conjugate", chained<update<conjugate>>},
                       {"Inverse", update<unitInverse>},
                       {"ConvToMatrix", bind<toMatrix>},
                       {"ConvFromMatrix", assign<fromMatrix>},
                       {"ConvToEulerAngle", bind<toEulerAngles>},
                       {"ConvFromEulerAngle", chained<assign<fromEulerAngles>>},
                       {"ConvertToAxisAngle", bind<toAxisAngle>},
                       {"ConvertFromAxisAngle", assign<fromAxisAngle>},
                       {"RotationFromTo", chained<assign<rotationFromTo>>}});
}

}  // namespace vexa::effects
