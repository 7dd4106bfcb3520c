#include "EffectTest.h"

namespace vexa::effects {
namespace {

using MathValues = EffectTest;
using Vectors = EffectTest;
using Matrices = EffectTest;
using Quaternions = EffectTest;
using MathLibrary = EffectTest;

TEST_F(MathValues, AreTablesOfTheirComponentsLinkedToTheirType) {
  runChecks(state, R"lua(
    local v = V3(1, 2, 3)
    gives("3|XVECTOR3|nil|nil", table.nums(v), v.XType, rawget(v, "XType"), v.w)
    assert(getmetatable(v) == V3 and getmetatable(V3) == V3)
    v.m[1] = 9
    gives("{1 2 3}", v.m)
    function V3:Sum() return self.x + self.y + self.z end
    gives("6", v:Sum())
    gives("true|false|false|false", v == V3(v), v == V3(1, 2, 4), V2(1, 2) == v, V4() == Q())
    gives("true|false", M4(1) == M4(1), v == {x = 1, y = 2, z = 3})
  )lua");
}

TEST_F(MathValues, PrintWholeComponentsWithoutAFraction) {
  runChecks(state, R"lua(
    gives("XVECTOR2(x=1, y=2.5)", tostring(V2(1.0, 2.5)))
    gives("XVECTOR3(x=2, y=-0, z=10000000000)", tostring(V3(-4, 0, -2e10) / -2))
    gives("XVECTOR3(x=0.5, y=2, z=-3)|XVECTOR3(x=0.5, y=2, z=-3)", tostring(V3(0.5, 2, -3)),
          tostring(V3(0.5, 2, -3) * 1))
    gives("XVECTOR4(x=1, y=2, z=3, w=4)", tostring(V4(1, 2, 3, 4)))
    gives("XQUATERNION(x=2, y=3, z=4, w=1)", tostring(Q(1, 2, 3, 4)))
    gives("\nXMATRIX3:[ 1 2 3 \n           4 5 6 \n           7 8 9  ]", tostring(M3(upTo(9))))
    gives("\nXMATRIX4:[ 1 2 3 4\n           5 6 7 8\n           9 10 11 12\n           13 14 15 16 ]",
          tostring(M4(upTo(16))))
    assert(tostring(M3("unset")):find("[ nil nil nil \n", 1, true))
    local large = (V2(2^40) * 1).x
    assert(large * large == 2^80)
  )lua");
}

TEST_F(MathValues, ReachScriptsAsFloatsThatBehaveAsAnyOtherFloat) {
  runChecks(state, R"lua(
    local whole = (V2(1048575.0, 0) * 1).x
    assert(whole * whole * whole * whole == 1048575.0 ^ 4)
    local remainder = (V2(4, 2) / 2).x % 0
    assert(remainder ~= remainder)
    gives("-inf|-inf", 1 / (V3(-0.0, 1, 1) * 1).x, 1 / (Q(-0.0, 0, 0, 0) * 2).w)
    for _, source in ipairs{
      "V2(2).x", "V4(V3()).w", "(V2(1) * V2(2)).y", "(V3(1) + V3(1)).z", "(V4(1) / 1).w",
      "V3(3, 4, 0):Magnitude()", "V2(2, 1):MinMemberValue()", "M3(M3.IDENTITY)._11",
      "(M3(upTo(9)) * V2(1)).x", "(M4(0) * M4(0))._44", "M4(0):Determinant()",
      "M4():Det3x3(1, 0, 0, 0, 1, 0, 0, 0, 1)", "(V3(1) * M4(0)).x", "Q():Identity().w",
      "(Q(1, 0, 0, 0) * Q(1, 0, 0, 0)).w", "Q(1, 0, 0, 0):Norm()", "DotProduct(3, 4)",
      "DotProduct(V2(1), V2(2))", "CrossProduct(V2(1, 0), V2(0, 1))", "(Normalize(V3(0, 3, 4)))",
      "(XG_CastRay(_G_Director:GetViewport(), V3())).z",
    } do
      local value = load("return " .. source)()
      if math.type(value) ~= "float" then error(source .. " gives " .. math.type(value)) end
    end
  )lua");
}

TEST_F(MathValues, NameBothOperandsOfAnIllegalOperation) {
  runChecks(state, R"lua(
    for source, operation in pairs{
      ["V2() + 1"] = "XVECTOR2 + number", ["1 / V2()"] = "number / XVECTOR2",
      ["{x = 1, y = 2} - V2()"] = "table - XVECTOR2", ["V2() * M4()"] = "XVECTOR2 * XMATRIX4",
      ["V3() + 1"] = "XVECTOR3 + number", ["V3() * '2'"] = "XVECTOR3 * string",
      ["V4() + V3()"] = "XVECTOR4 + XVECTOR3", ["V4() / nil"] = "XVECTOR4 / nil",
      ["M3() * 2"] = "XMATRIX3 * number", ["M4() * M3()"] = "XMATRIX4 * XMATRIX3",
      ["M4() / M4()"] = "XMATRIX4 / XMATRIX4", ["Q() * V4()"] = "XQUATERNION * XVECTOR4",
      ["V3() ^ Q()"] = "XVECTOR3 ^ XQUATERNION", ["true - Q()"] = "boolean - XQUATERNION",
    } do
      raises("Illegal operation: " .. operation, source)
    end
    fails("attempt to index a number", "1 + V3()")
    fails("attempt to perform arithmetic", "M3() + M3()")
    fails("attempt to perform arithmetic on a nil value (field '_11')", "M4(1) * M4()")
  )lua");
}

TEST_F(Vectors, AreBuiltFromTheListedArgumentsOnly) {
  runChecks(state, R"lua(
    gives("V{0 0}|V{3 3}|V{0 0 0}|V{1 2 3 1}", V2(), V2(3), V3(nil), V4(V3(1, 2, 3)))
    gives("V{a b}|V{5 5 5}", V2("a", "b"), V3(5, nil, nil))
    for _, source in ipairs{"V2(1, 2, 3)", "V2('1')", "V2(V3())"} do raises("XVECTOR2 构造参数错误", source) end
    raises("XVECTOR3() 错误的参数个数 2", "V3(1, 2)")
    raises("XVECTOR3() 错误的参数类型 string", "V3('1')")
    raises("XVECTOR3() 错误的参数类型 XVECTOR2", "V3(V2())")
    raises("XVECTOR4() 错误的参数类型 table", "V4(M4())")
    raises("XVECTOR4() 错误的参数个数 3", "V4(1, 2, 3)")
  )lua");
}

TEST_F(Vectors, MeasureAndChangeThemselves) {
  runChecks(state, R"lua(
    local v = V3(3, 12, 4)
    gives("13|169|5|25|3|12", v:Magnitude(), v:SquaredMagnitude(), v:MagnitudeH(), v:SquaredMagnitudeH(),
          v:MinMember(), v:MaxMember())
    gives("1|2|nil|nil", V2(2, 1):MinMemberValue(), V2(2, 1):MaxMemberValue(), V2().MinMember, V4().Magnitude)
    gives("true|false|false", V4():IsZero(), V4(0, 0, 0, 1e-300):IsZero(), V2(nil, 0):IsZero())
    gives("true|false", V2(1, 1):IsEquals(V2(1, 1.4), 0.5), V2(1, 1):IsEquals(V2(1, 1.5), 0.5))
    gives("V{3 7.5 3}", v:AddVecWith(V3(1, 2, 3)):SubVecWith(V3(2, 9, 5)):MulFloatWith(3):DevFloatWith(2))
    gives("nothing", V2(1):MulFloatWith(2))
    v:Set(1, 2, 3)
    v:CrossProduct(v, V3(4, 5, 6))
    gives("V{-3 6 -3}", v)

    local function after(method, v) return v, v[method](v) end
    gives("V{0 0 0 0}", after("Clear", V4(1)))
    gives("V{0.6 0.8}|5", after("Normalize", V2(3, 4)))
    gives("V{0 0}|0", after("Normalize", V2(0, 5e-7)))
    gives("V{1 0}", after("Snap", V2(0.999995, -1)))
    gives("V{0 0 -1}", after("Snap", V3(0.2, 0.9999, -0.999999)))
    gives("V{0.5 0.5}", after("Snap", V2(0.5)))
  )lua");
}

TEST_F(Vectors, CombineComponentByComponent) {
  runChecks(state, R"lua(
    local a, b = V4(2, 4, 6, 8), V4(1, 2, 3, 4)
    gives("V{3 6 9 12}|V{1 2 3 4}|V{2 8 18 32}|V{2 2 2 2}", a + b, a - b, a * b, a / b)
    gives("V{2 4 6}|V{2 4}|V{inf -inf}", 2 * V3(1, 2, 3), V2(1, 2) * 2, V2(1, -1) / 0)
    gives("V{0 1 2}|V{2 3}", {x = 1, y = 2, z = 3} - V3(1), V2(1) + {XType = "XVECTOR2", x = 1, y = 2})
  )lua");
}

TEST_F(Matrices, AreUnsetAfterArgumentsThatTheyDoNotKnow) {
  runChecks(state, R"lua(
    gives("M{{1 0 0} {0 1 0} {0 0 1}}|M{{0 0 0} {0 0 0} {0 0 0}}", M3(M3.IDENTITY), M3(M3.CLEARED))
    assert(M3(table.unpack(upTo(9))) == M3(M3(upTo(9))) and M3() == M3(1) and M4.CLEARED == nil)
    for _, unset in ipairs{M4(1), M4(upTo(9)), M3(M4()), M3(1, 2), M3("0"), M4(M4(1))} do
      assert(next(unset) == nil)
    end
    letters = {}
    for i = 1, 16 do letters[i] = string.char(96 + i) end
    raises("XMATRIX4() 错误的参数类型 string", "M4(letters)")
    raises("XMATRIX3() 错误的参数类型 string", "M3({1, 2, 3, 4, '5', 6, 7, 8, 9})")
    raises("XMATRIX3() 错误的参数类型 boolean", "M3({1, 2, 3, 4, 5, 6, 7, 8, true})")
    local m = M4(1)
    m:Identity()
    assert(m == M4(M4.IDENTITY))
  )lua");
}

TEST_F(Matrices, GiveAndTakeTheirParts) {
  runChecks(state, R"lua(
    m = M4(upTo(16))
    gives("V{5 6 7}|V{4 8 12}|V{13 14 15}|V{0 0 0}", m:GetRow(2), m:GetCol(4), m:GetTransPart(), m:GetCol(5))
    gives("M{{1 2 3} {5 6 7} {9 10 11}}|V{2 6 10}", m:GetRotatePart(), m:GetTranspose():GetRow(2))
    fails("row out of range", "M3():GetRow(4)")
    m:SetRotatePart(M3())
    m:SetRow(1, V3(1, 2, 3))
    m:SetCol(4, V3(-1, -2, -3))
    m:SetTransPart(V3(7))
    m:SetRow(5, V3(9))
    m:SetCol("1", V3(9))
    gives("M{{1 2 3 -1} {0 0 0 -2} {0 0 0 -3} {7 7 7 16}}", m)

    local copy = M4()
    copy:Set(m)
    copy:AddMatWith(m)
    copy:MulFloatWith(6)
    copy:DevFloatWith(3)
    copy:SubMatWith(m)
    assert(copy == 3 * m and copy == (m * 8 - m - m) / 2 and copy == m + m + m)
    copy:Transpose()
    gives("V{3 0 0}|-3", copy:GetRow(1), m:Det3x3(1, 2, 3, 4, 5, 6, 7, 8, 10))
  )lua");
}

TEST_F(Matrices, TransformRowVectorsFromEitherSide) {
  runChecks(state, R"lua(
    local function built(type, method, ...)
      local m = type(upTo(type == M3 and 9 or 16))
      m[method](m, ...)
      return m
    end
    local quarter, moved = math.pi / 2, built(M4, "Translate", 1, 2, 3)
    gives("V{2 3 4}|V{2 3 4}|V{1 1 1}", V3(1) * moved, moved * V3(1), moved:MulVec(V3(1)))
    gives("V{3 4 5}", V3(1) * (built(M4, "Scale", 2, 2, 2) * moved))
    gives("V{90 100 110 120}|V{30 36 42}", V4(1, 2, 3, 4) * M4(upTo(16)), M3(upTo(9)) * V3(1, 2, 3))
    near(V3(0, 1, 0) * built(M4, "RotateX", quarter), V3(0, 0, 1))
    near(V3(0, 0, 1) * built(M4, "RotateY", quarter), V3(1, 0, 0))
    near(V3(1, 0, 0) * built(M4, "RotateZ", quarter), V3(0, 1, 0))
    near(built(M4, "RotateAxis", V3(0, 0, 1), 0.3), built(M4, "RotateZ", 0.3))
    near(V3(2, 0, 0) * built(M4, "RotateAxis", V3(1, 0, 0), V3(0, 0, 1), quarter), V3(1, 1, 0))
    assert(built(M4, "RotateAxis", V3(1)) == M4(upTo(16)))
    near(V2(1, 0) * (built(M3, "Rotate", quarter) * built(M3, "Translate", 5, 7)), V2(5, 8))

    moved._44 = 2
    gives("V{1 1.5 2}|V{1 1.5 2}", moved * V3(1), moved:TransformCoord(V3(1)))
    moved._44 = 2^-21
    gives("true|V{0 0 0}", (moved * V3()).x == 2^21, moved:TransformCoord(V3()))
    raises("错误计算 mul_m4_vec3", "V3(1) * M4()")
    gives("V{0 0}|V{1 2}", M3(1, 0, 0, 0, 1, 0, 0, 0, 0) * V2(1), M3(1, 0, 0, 0, 1, 0, 0, 0, 2) * V2(2, 4))
  )lua");
}

TEST_F(Matrices, TimesTheirInverseAreTheIdentity) {
  runChecks(state, R"lua(
    math.randomseed(1)
    local function randomMatrix(type, size)
      local elements = {}
      for i = 0, size * size - 1 do
        elements[i + 1] = math.random() * 2 - 1 + (i % (size + 1) == 0 and size or 0)
      end
      return type(elements)
    end
    for _ = 1, 200 do
      local m, other, small = randomMatrix(M4, 4), randomMatrix(M4, 4), randomMatrix(M3, 3)
      near(m * m:GetInverse(), M4(0))
      near((m * other):Determinant() / m:Determinant(), other:Determinant())
      local inverse, smallInverse = M4(m), M3(small)
      inverse:Inverse()
      inverse:MulMatWith(m)
      smallInverse:InverseTM()
      near(inverse, M4(0))
      near(smallInverse * small, M3(0))

      m:SetCol(4, V3())
      m._44 = 2
      near(m:GetInverseTM() * m, M4(0) * 2)
      m._44 = 1
      inverse:Set(m)
      inverse:InverseTM()
      near(inverse * m, M4(0))
    end
    local singular = M4():GetInverse()._11
    assert(singular ~= singular)
  )lua");
}

TEST_F(Quaternions, TakeWFirstOnlyInTheConstructor) {
  runChecks(state, R"lua(
    local q = Q(1, 2, 3, 4)
    gives("Q{2 3 4 1}|Q{2 3 4 1}|Q{0 0 0 0}|Q{0 0 0 1}", Q(q), Q():Set(2, 3, 4, 1), Q(q):Clear(), Q():Identity())
    assert(next(Q(1, 2)) == nil and next(Q(V3(), V3())) == nil and Q(V3(1, 0, 0), 2) == Q(2, V3(1, 0, 0)))
    raises("XQUATERNION() 错误的参数类型 XVECTOR4", "Q(V4())")
    raises("XQUATERNION() 错误的参数个数 5", "Q(1, 2, 3, 4, 5)")

    gives("Q{12 30 24 -60}|Q{4 6 8 2}|Q{1 1.5 2 0.5}", q * Q(5, 6, 7, 8), 3 * q - q, (q + q) / 4)
    gives("Q{-2 -3 -4 1}|Q{0.5 0.5 0.5 0.5}|2", Q(q):Conjugate(), Q(3, 3, 3, 3):Normalize(), Q(1, 1, 1, 1):Norm())
    gives("nothing", q:SetWithQuaternion(Q(1, 1, 1, 1)))
    gives("nothing", q:Inverse())
    gives("Q{-0.5 -0.5 -0.5 0.5}", q)
  )lua");
}

TEST_F(Quaternions, RotateAlikeInEveryFormAndConvertThereAndBack) {
  runChecks(state, R"lua(
    math.randomseed(2)
    local function random() return math.random() * 2 - 1 end
    local function direction() return (select(2, Normalize(V3(random(), random(), random())))) end
    local function turn(method, ...) local m = M4(); m[method](m, ...); return m end
    for i = 1, 200 do
      local axis, angle, v = direction(), math.random() * 6, direction()
      local q, back = Q(axis * 3, angle), Q()
      local expected = v * turn("RotateAxis", axis, angle)
      for _, rotated in ipairs{q * v, v * q, q ^ v, v * q:ConvToMatrix()} do near(rotated, expected) end
      near({q:ConvertToAxisAngle()}, {axis, angle})
      back:ConvertFromAxisAngle(axis, angle)
      back:Inverse()
      near(q * back, Q():Identity())
      back:ConvFromMatrix(i % 2 == 0 and q:ConvToMatrix() or q:ConvToMatrix():GetRotatePart())
      near(back * v, expected)
      near(back:RotationFromTo(v * 2, axis) * v, axis)
      near(back:RotationFromTo(v, v * -1) * v, v * -1)

      local x, y, z = random() * 3, random() * 1.5, random() * 3
      near(Q(x, y, z):ConvToMatrix(), turn("RotateX", x) * turn("RotateY", y) * turn("RotateZ", z))
      near({Q(x, y, z):ConvToEulerAngle()}, {x, y, z})
      local locked = Q(x, math.pi / 2, z)
      near(back:ConvFromEulerAngle(locked:ConvToEulerAngle()) * v, locked * v)
    end
    gives("Q{0 0 0 1}|Q{0 0 0 1}", Q(V3(), 1), Q():RotationFromTo(V3(), V3(1)))
  )lua");
}

TEST_F(MathLibrary, TellsTypesByTheirTagAndNeverFails) {
  runChecks(state, R"lua(
    local strict = setmetatable({}, {__index = function() error("strict") end})
    local name = math.typeName
    gives("number|string|nil|XVECTOR2|userdata|table", name(3), name(""), name(), name(V2()), name(io.stdout),
          name(strict))
    gives("true|false|false|false", math.isVec3{XType = "XVECTOR3"}, math.isVec3(V4()), math.isVec3(strict),
          math.isNumber("3"))
    for test, type in pairs{isVec2 = V2, isVec4 = V4, isM3 = M3, isM4 = M4, isQuaternion = Q} do
      assert(math[test](type()) and not math[test](V3()) and not math[test]())
    end
    assert(math.mod == math.fmod)
    local m3, m4 = M3(upTo(9)), M4(upTo(16))
    for product, operands in pairs{
      m3_vec2 = {m3, V2(1)}, m3_vec3 = {m3, V3(1)}, m3_m3 = {m3, m3}, m4_float = {m4, 2}, m4_vec3 = {m4, V3(1)},
      m4_vec4 = {m4, V4(1)}, m4_m4 = {m4, m4}, quaternion_vec3 = {Q(1, 2, 3, 4), V3(1)},
    } do
      assert(math["mul_" .. product](table.unpack(operands)) == operands[1] * operands[2], product)
    end
  )lua");
}

TEST_F(MathLibrary, GlobalHelpersGiveNothingForOperandsThatTheyDoNotServe) {
  runChecks(state, R"lua(
    gives("false|true", X_Equals(1, 1.5, 0.5), X_Equals(1, 1.4, 0.5))
    gives("V{1 2 3}|2.5", LERPVec(V3(), V3(4, 8, 12), 0.25), LERPVec(2, 4, 0.25))
    gives("1|V{0 0 1}", CrossProduct(V2(1, 0), V2(0, 1)), CrossProduct(V3(1, 0, 0), V3(0, 1, 0)))
    gives("4|6|8|12", DotProduct(V2(1), V2(2)), DotProduct(V3(1), V3(2)),
          DotProduct(Q(1, 1, 1, 1), Q(2, 2, 2, 2)), DotProduct(3, 4))
    local v = V3(0, 3, 4)
    gives("5|V{0 0.6 0.8}", Normalize(v))
    gives("V{0 3 4}|Q{0 0 0 1}", v, Normalize(Q(2, 0, 0, 0)))
    gives("nothing", CrossProduct(V2(), V3()))
    gives("nothing", DotProduct(V4(), V4()))
    gives("nothing", Normalize(V2(1)))
  )lua");
}

TEST_F(MathLibrary, RayCastStillFillsTheVectorsOfItsOlderForm) {
  runChecks(state, R"lua(
    local viewport, point, from, to = _G_Director:GetViewport(), V3(680, 0, 0), V3(), V3()
    gives("V{0.5 1 1}|V{500 1000 1000}", XG_CastRay(viewport, point))
    gives("nothing", XG_CastRay(viewport, point, from))
    gives("V{0 0 0}", from, printed())
    gives("nothing", XG_CastRay(viewport, point, from, to))
    gives("V{0.5 1 1}|V{500 1000 1000}", from, to)
    gives("您应该使用 local start, end_ = XG_CastRay(viewport, vec3) 的方式以提高性能", printed())
    assert(__XG_CastRay__ ~= XG_CastRay)
  )lua");
}

}  // namespace
}  // namespace vexa::effects
