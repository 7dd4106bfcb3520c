/*
 * Checks small services on their own: judging an HTTP answer, reading a query, stepping through
 * UTF-8 and keeping a session.
 */
#include <gmock/gmock.h>

#include "host/services/Url.h"
#include "host/services/Utf8.h"
#include "support/host/TestPhone.h"

namespace vexa::test {
namespace {

// A status of 500 fails even with a code of zero. "ec" is copied to "errcode" unless the answer
// has one already, as 9 beside 7 shows. A body that is no JSON object counts as being offline,
// even with status 200.
TEST(HttpOutcome, SucceedsOnlyWithAGoodStatusAndACodeOfZero) {
  const Value offline = json(R"({"errcode": -1, "errmsg": "网络连接失败"})");
  const struct {
    int status;
    const char* body;
    bool answered;
    Value error;
  } cases[] = {
      {200, R"({"ec": 0})", true, {}},
      {200, R"({"ec": 7, "errmsg": "no"})", true, json(R"({"errcode": 7, "ec": 7, "errmsg": "no"})")},
      {200, R"({"ec": 7, "errcode": 9})", true, json(R"({"errcode": 9, "ec": 7})")},
      {500, R"({"ec": 0})", true, json(R"({"errcode": 0, "ec": 0})")},
      {200, "[]", false, offline},
      {502, "<html>", false, offline},
  };
  for (const auto& [status, body, answered, error] : cases) {
    const auto outcome = HttpOutcome::of(status, body);
    EXPECT_EQ(outcome.success, error.isAbsent()) << body;
    EXPECT_EQ(outcome.answer.isPresent(), answered) << body;
    EXPECT_EQ(outcome.error, error) << body;
  }
}

TEST(Url, ReadsAQueryWithBrokenAndEmptyParts) {
  // The part without a name, the empty part and everything after "#" are dropped; "flag" gets an
  // empty value and the incomplete "%4" stays as it is.
  EXPECT_EQ(Value(queryOf("https://a/b?x=1&&name=" + percentEncode("你 &=") + "&flag&bad=%4&=3#y=2")),
            json(R"({"x": "1", "name": "你 &=", "flag": "", "bad": "%4"})"));
}

TEST(Utf8, StepsOverCharactersAndStrayBytesBothWays) {
  const std::string text = "a你\xe4\xbd😀";
  // The two stray bytes count as one character each: 1 + 1 + 2 + 1 = 5.
  EXPECT_EQ(utf8::length(text), 5u);
  EXPECT_EQ(utf8::prefix(text, 2), "a你");
  for (size_t at = 0; at < text.size(); at = utf8::next(text, at)) {
    EXPECT_EQ(utf8::previous(text, utf8::next(text, at)), at);
  }
}

TEST(Session, OutlastsTheAppUntilItSignsOut) {
  MemoryPreferences store;
  // This session is gone after the statement, so only the store can carry the user over.
  Session(store).signIn({.userId = "7", .sessionId = "secret", .membershipType = 3});
  Session restarted(store);
  EXPECT_TRUE(restarted.isSignedIn());
  EXPECT_EQ(restarted.user().membershipType, 3);
  restarted.signOut();
  EXPECT_FALSE(Session(store).isSignedIn());
}

}  // namespace
}  // namespace vexa::test
