/*
 * Drives sign-in, registration, profile edits and account deletion through requests to a locally
 * served API. Answers carry a result code, where 0 means success, beside their data. Tests that
 * care about lasting state restart the server or open its database file directly, and both rely on
 * the same world folder.
 */
#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>

#include "ServedWorld.h"

namespace vexa::localapi {
namespace {

using namespace testing;

constexpr auto kNewPhone = "13912345678";
constexpr auto kStockMan = "200E23E9-C530-46BB-9160-6DD846C6C59A20230220";

class Accounts : public ServedWorld {
 protected:
  // The default code is the one that the server's text message carries; a test passes another to
  // be refused.
  Value signInByCode(const std::string& phone, const std::string& code = "246810") {
    return visitor().post("user/login/phoneSms", {{"phoneNumber", phone}, {"smsCode", code}});
  }

  // Signing in with an unknown number yields a token for registering in place of a session. The
  // birthday is left unpadded on purpose of the check that it is stored as 2000-03-05.
  Map registration() {
    return {{"smsToken", signInByCode(kNewPhone)["data"]["smsToken"]},
            {"name", "新同学"},
            {"sex", "M"},
            {"birthday", "2000-3-5"},
            {"avatarGuid", kStockMan}};
  }
};

TEST_F(Accounts, TheCodeThatWasSentSignsTheKnownUserIn) {
  EXPECT_NE(visitor().code("user/login/smsSend", {{"phoneNumber", "1380000000x"}}), 0);
  visitor().data("user/login/smsSend", {{"phoneNumber", "13800000001"}});
  // A single message shows that the malformed number above was refused before anything was sent.
  EXPECT_THAT(textMessages, ElementsAre("13800000001:246810"));

  const auto refused = signInByCode("13800000001", "123456");
  EXPECT_EQ(refused["errmsg"], "验证码错误");
  // A refusal still carries data, as an empty map.
  EXPECT_EQ(refused["data"], Map());

  const auto result = signInByCode("13800000001")["data"];
  EXPECT_EQ(result["userId"], "10001");
  EXPECT_EQ(withSession(result["sessionId"].text()).profileInfo()["profile"], result["profile"]);
}

TEST_F(Accounts, OneTapDependsOnTheCarriersToken) {
  // The number is read from behind the prefix. A known one signs in, an unknown one gets 40066,
  // one beginning with 170 gets 40067, and a token without prefix or number gets 40061.
  const std::pair<const char*, int> cases[] = {{"local-carrier:13800000001", 0},
                                               {"local-carrier:13912345678", 40066},
                                               {"local-carrier:17012345678", 40067},
                                               {"13800000001", 40061},
                                               {"local-carrier:", 40061}};
  for (const auto& [token, code] : cases)
    EXPECT_EQ(visitor().code("user/login/oneKey", {{"token", token}}), code) << token;
}

TEST_F(Accounts, ANewUserKeepsSessionAndGeneratedAvatarOverARestart) {
  const auto photo = visitor().upload("upload/avatarImage", visitor().get("/samples/portrait/3.jpg").body);
  const auto avatar = visitor().stylise(photo["data"]["filename"], "vexa_register_avatar")["data"];
  // These fields replace the stock avatar of the form and add a school and a home town. The id
  // 330106 names a county within city 3301 of province 33.
  const auto form = registration().putAll({{"avatarGuid", avatar["resultGuid"]},
                                           {"avatarOriginGuid", avatar["orgGuid"]},
                                           {"schoolId", "125"},
                                           {"homeTownId", 330106}});
  const auto session = visitor().data("user/register/phone", form)["sessionId"].text();
  // Fetched before the restart, so that the stored avatar can be compared with it byte by byte
  // afterwards.
  const auto picture = visitor().get(avatar["imgUrlWithBgColor"].text()).body;
  // Putting the name changes the form itself, so the second request differs from the first in its
  // name but reuses the token.
  EXPECT_EQ(visitor().code("user/register/phone", form.put("name", "第二个")), 40061)
      << "a token serves once";

  restart();
  const auto profile = withSession(session).profileInfo()["profile"];
  EXPECT_EQ(profile["name"], "新同学");
  EXPECT_EQ(profile["birthday"], "2000-03-05");
  EXPECT_EQ(profile["school"]["name"], "浙江大学");
  EXPECT_EQ(profile["hometown"]["name"], "浙江·杭州·西湖区");
  const auto address = profile["avatars"].array()[0]["avatarLargeUrl"].text();
  EXPECT_THAT(address, StartsWith(api->baseUrl()));
  // Comparing inside EXPECT_TRUE keeps the picture's bytes out of a failure message.
  EXPECT_TRUE(!picture.empty() && visitor().get(address).body == picture);
  EXPECT_EQ(signInByCode(kNewPhone)["data"]["userId"], profile["userId"]);
}

TEST_F(Accounts, ARefusedRegistrationLeavesNothingBehindAndCanBeRepeated) {
  const auto form = registration();
  // Each entry spoils one field: a name that is taken, blank or 13 characters long, an unknown
  // sex, a 29 February outside a leap year, a date in the future, and ids or a token that do not
  // fit.
  const Map faults[] = {
      {{"name", "苏念"}},
      {{"name", " "}},
      {{"name", "一二三四五六七八九十一二三"}},
      {{"sex", "X"}},
      {{"birthday", "2001-02-29"}},
      {{"birthday", "2999-01-01"}},
      {{"schoolId", "7"}},
      {{"homeTownId", "33"}},
      {{"avatarGuid", "portrait-2"}},
      {{"smsToken", "00000000-0000-0000-0000-000000000000"}},
  };
  // Maps share their content when copied, so without the clone a fault would stay in the form for
  // the later rounds.
  for (const auto& fault : faults)
    EXPECT_THAT(visitor().code("user/register/phone", form.clone().putAll(fault)), Ge(40000)) << Value(fault);
  // The form still holds its first token, so this passes only if the refusals above did not use it
  // up.
  EXPECT_EQ(visitor().code("user/register/phone", form), 0);
}

TEST_F(Accounts, EditingChangesOnlyTheFieldsSentAndTakesTextLiterally) {
  const auto me = known();
  const auto expected = me.profileInfo()["profile"].map();
  const auto sign = "'); DROP TABLE users; --";
  // An empty school id clears the school. The name sent is the one the user already has, which
  // must not count as taken.
  me.data("user/profile/edit", {{"sign", sign}, {"schoolId", ""}, {"name", "林小满"}});
  // One bad field refuses the whole edit, so the valid name beside it must not be stored either.
  EXPECT_EQ(me.code("user/profile/edit", {{"name", "改名"}, {"birthday", "never"}}), 40000);
  EXPECT_EQ(me.code("user/profile/checkName", {{"name", "苏念"}}), 40010);
  // Putting an absent value removes the school from the expected profile; the other fields must
  // equal those read at the start.
  EXPECT_EQ(me.profileInfo()["profile"], expected.put("sign", sign).put("school", Value()));
}

TEST_F(Accounts, OthersSeeNeitherTheBirthdayNorUnfinishedAvatars) {
  const auto own = known().profileInfo()["profile"];
  const auto seen = user("10002").profileInfo("10001")["profile"];
  // The owner's list must hold all three states, or the check on what others see would prove
  // nothing.
  EXPECT_THAT(column(own["avatars"], {"status"}), IsSupersetOf({"0", "1", "2"}));
  EXPECT_THAT(column(seen["avatars"], {"status"}), AllOf(Not(IsEmpty()), Each("0")));
  EXPECT_TRUE(seen["birthday"].isAbsent());
  EXPECT_EQ(seen["age"], own["age"]);
}

TEST_F(Accounts, SigningOutEndsThatSessionAlone) {
  const auto phone = known();
  const auto tablet = known();
  phone.data("user/login/signOut");
  // The last client uses a user id as its session id, which must not be accepted as one.
  for (const auto& client : {phone, visitor(), withSession("10001")}) {
    for (const auto* path :
         {"user/profile/info", "user/profile/edit", "feed/myLists", "feed/delete", "shell/create",
          "upload/feedImage", "relation/black/lists", "notify/interactive/list"})
      EXPECT_EQ(client.code(path), 40001) << path;
  }
  EXPECT_EQ(tablet.code("user/profile/info"), 0);
}

TEST_F(Accounts, SessionIdsAreNotStored) {
  const auto session = api->openSession("10001");
  // The server is closed before its file is read. Finding the phone number then proves that stored
  // text can be seen by this search, which gives weight to not finding the session.
  api.reset();
  std::stringstream file;
  file << std::ifstream(folder / "server/world.sqlite").rdbuf();
  EXPECT_NE(file.str().find("13800000001"), std::string::npos);
  EXPECT_EQ(file.str().find(session), std::string::npos);
}

TEST_F(Accounts, DeletionHidesTheUserUntilTheyReturnOrTwoWeeksHavePassed) {
  const auto me = known();
  me.data("user/logout/triggerLogout");
  EXPECT_EQ(me.code("user/profile/info"), 40001);
  // While the user is leaving, the profile and the post are refused with codes of their own, but
  // comments stay and name their author as a deleted user.
  EXPECT_EQ(user("10002").code("user/profile/info", {{"remoteId", "10001"}}), 40124);
  EXPECT_EQ(user("10002").code("feed/profile/index", {{"postId", "20199"}}), 40002);
  EXPECT_THAT(column(user("10002").data("feed/comment/list", {{"postId", "20299"}})["lists"],
                     {"parentComment", "user", "name"}),
              Contains("已注销用户"));

  restart();
  // Signing in again within the two weeks withdraws the deletion, and the post can be seen again.
  const auto session = signInByCode("13800000001")["data"]["sessionId"].text();
  EXPECT_EQ(user("10002").code("feed/profile/index", {{"postId", "20199"}}), 0);

  withSession(session).data("user/logout/triggerLogout");
  // Moves the start of the leave back by 15 days in seconds, one day past the limit. The
  // connection is a temporary, so it is closed again before the restart.
  SQLite::Database((folder / "server/world.sqlite").string(), SQLite::OPEN_READWRITE)
      .exec("UPDATE users SET leaving_since = leaving_since - 15 * 86400");
  restart();
  // The number now gets the code of an unknown one, as in the one-tap test.
  EXPECT_EQ(signInByCode("13800000001")["ec"], 40066);
}

TEST_F(Accounts, MalformedRequestsGetAnAnswerInTheEnvelope) {
  const auto me = known();
  // The bodies are cut off, valid JSON but no object, and not valid text. An empty body, in
  // contrast, counts as a request without fields.
  for (const auto* body : {"{", "[1]", "\xff"})
    EXPECT_EQ(me.postText("user/profile/info", body)["ec"], 40000);
  EXPECT_EQ(me.postText("user/profile/info", "")["ec"], 0);
  EXPECT_EQ(me.code("no/such/endpoint"), 40004);
  EXPECT_EQ(me.code("user/profile/info", {{"remoteId", "1 OR 1=1"}}), 40124);
  // 9e18 still fits in 64 signed bits, whose largest value is about 9.22e18, so adding to it can
  // overflow. Such a start and a negative count are to be answered, not refused.
  EXPECT_EQ(me.code("notify/interactive/list", {{"start", 9e18}, {"count", -1}}), 0);
}

}  // namespace
}  // namespace vexa::localapi
