/*
 * Signs users in by text message code or by carrier token, registers new ones and ends sessions.
 * Either proof leads to admit, which opens a session for a known number and otherwise hands out a
 * registration token. registerUser takes that token back, creates the user and ends in the same
 * signInResult as a normal sign-in.
 */
#include "localapi/api/Calendar.h"
#include "localapi/api/Sessions.h"
#include "localapi/endpoints/Endpoints.h"
#include "localapi/records/ProfileFields.h"
#include "localapi/records/Users.h"

namespace vexa::localapi {
namespace {

constexpr std::string_view kCarrierTokenPrefix = "local-carrier:";
// Numbers of virtual operators, for which no carrier vouches.
constexpr std::string_view kVirtualPrefix = "170";
constexpr int64_t kRegistrationLifetime = kDay;

// The length is tested first, so an empty text never reaches phone[0].
bool isMobileNumber(std::string_view phone) {
  return phone.size() == 11 && phone[0] == '1' && phone.find_first_not_of("0123456789") == phone.npos;
}

std::string checkedPhone(Call& call) {
  auto phone = call.text("phoneNumber");
  require(isMobileNumber(phone), Code::BadRequest, "请输入正确手机号");
  return phone;
}

Map signInResult(Call& call, int64_t user) {
  // Set before the profile is built, since the functions below are given the call.
  call.me = user;
  const auto session = openSession(call.db, user);
  return {{"userId", std::to_string(user)},
          {"sessionId", session},
          {"imToken", randomToken()},
          {"profile", userProfile(call, findUser(call, user))}};
}

// For a number that has been proved: a session, or the token with which to register it.
Answer admit(Call& call, const std::string& phone, const char* tokenKey) {
  // No match gives 0, which therefore must never be a user's id.
  if (const auto user = call.db.number("SELECT id FROM users WHERE phone = ?", {phone}))
    return signInResult(call, user);

  const auto token = randomToken();
  // Only the token's digest is stored; registerUser digests what the client sends and looks for
  // that.
  call.db.run("INSERT INTO registrations VALUES (?, ?, ?)", {digestOf(token), phone, call.now});
  return {Code::NoAccount, "该手机号尚未注册", {{tokenKey, token}, {"skipShoot", 1}}};
}

Answer sendCode(Call& call) {
  const auto phone = checkedPhone(call);
  if (call.sms.deliver) call.sms.deliver(phone, call.sms.code);
  return {};
}

Answer signInByCode(Call& call) {
  const auto phone = checkedPhone(call);
  require(call.text("smsCode") == call.sms.code, Code::WrongCode, "验证码错误");
  return admit(call, phone, "smsToken");
}

Answer signInByCarrier(Call& call) {
  const auto token = call.text("token");
  // A token without the prefix leaves the number empty, which fails the next check.
  const auto phone = token.starts_with(kCarrierTokenPrefix) ? token.substr(kCarrierTokenPrefix.size()) : "";
  require(isMobileNumber(phone), Code::BadToken, "本机号码认证失败");
  require(!phone.starts_with(kVirtualPrefix), Code::UseSms, "该号码暂不支持一键登录，请使用验证码登录");
  return admit(call, phone, "oneKeyToken");
}

Answer registerUser(Call& call) {
  const auto token = call.text(call.parameters.contains("smsToken") ? "smsToken" : "oneKeyToken");
  // A token is good for less than kRegistrationLifetime: at exactly that age the comparison is
  // already false.
  const auto proof = call.db.row("SELECT phone FROM registrations WHERE digest = ? AND time > ?",
                                 {digestOf(token), call.now - kRegistrationLifetime});
  require(proof.has_value(), Code::BadToken, "验证已失效，请重新登录");
  require(call.parameters.contains("avatarGuid"), Code::BadRequest, "请设置头像");
  // Goes by number, not by token, so that other tokens given out for the number end with this one.
  call.db.run("DELETE FROM registrations WHERE phone = ?", {(*proof)["phone"]});

  // A session that came along is somebody else's.
  call.me = 0;
  call.me = call.db.insert("INSERT INTO users (phone, name, sex) VALUES (?, ?, ?)",
                           {(*proof)["phone"], checkedName(call), checkedSex(call, "sex")});
  saveProfileFields(call);
  return signInResult(call, call.me);
}

Answer signOut(Call& call) {
  // Ends the session of this request alone, while requestDeletion ends all of the user's.
  closeSession(call.db, call.request.authorization);
  return {};
}

// The user's row stays and is only marked with the time.
Answer requestDeletion(Call& call) {
  call.db.run("UPDATE users SET leaving_since = ? WHERE id = ?", {call.now, call.me});
  call.db.run("DELETE FROM sessions WHERE user = ?", {call.me});
  return {};
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/user/login/smsSend", sendCode, Endpoint::Access::Anyone},
    {"/vexa/user/login/phoneSms", signInByCode, Endpoint::Access::Anyone},
    {"/vexa/user/login/oneKey", signInByCarrier, Endpoint::Access::Anyone},
    {"/vexa/user/register/phone", registerUser, Endpoint::Access::Anyone},
    {"/vexa/user/login/signOut", signOut},
    {"/vexa/user/logout/triggerLogout", requestDeletion},
};

}  // namespace

Endpoints signInEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
