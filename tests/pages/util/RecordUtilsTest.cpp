/*
 * Checks the statistics records a page sends: which defaults fill the gaps, which fields belong to
 * each kind, and which input is refused. Records are built by the static param functions, passed
 * to the matching handler and read back from the phone's analytics. The last test covers the log
 * upload, which depends on a service the host may or may not offer.
 */
#include "host/services/MinorFacilities.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using namespace std::string_literals;
using Statistics = PageTest<>;

TEST_F(Statistics, RecordsGetDefaultsAndLoseTheirSources) {
  const auto& records = phone.openContext("matchcard").RecordUtils;
  const Table args{{"__oriMap", Map()}, {"id", 1}};
  records.handleClick(RecordUtils::clickEventParam({}, false, "tap", {}, args));
  // An empty parameter is dropped silently, so the count below stays at one, while a text raises
  // an assertion.
  records.handleClick({});
  EXPECT_THAT([&] { records.handleClick("text"); },
              ::testing::ThrowsMessage<AssertionError>("handleClickEvent() param should be table"s));

  ASSERT_THAT(phone.analytics.records, SizeIs(1));
  // Of the absent values, the require id becomes "--" and the log id becomes an empty text.
  EXPECT_EQ(phone.analytics.records[0].content,
            json(R"({"require_id": "--", "page": "", "action": "tap", "logid": "", "args": {"id": 1}})"));
  // The source key is removed from the caller's own table, not just from a copy that is sent.
  EXPECT_TRUE(args["__oriMap"].isAbsent());
}

TEST_F(Statistics, EachKindHasItsOwnFieldsAndItsOwnSender) {
  using R = RecordUtils;
  // Pairs each handler with the record made for it. Arguments left out or given as {} show up as
  // defaults in the expected JSON, such as a duration of 0 or an empty args object.
  const std::tuple<void (R::*)(const Value&) const, Table, const char*> cases[] = {
      {&R::handleRecommendExposure, R::recommendExposureParam(1, "p", "a", "l"),
       R"({"require_id": 1, "page": "p", "action": "a", "logid": "l", "args": {}})"},
      {&R::handlePVEnter, R::pvEnterParam(2, "id", "p", true),
       R"({"require_id": 2, "page_id": "id", "page": "p", "is_back": true, "is_container": false, "args": {}})"},
      {&R::handlePVExit, R::pvExitParam(3, "id"),
       R"({"require_id": 3, "page_id": "id", "page": "", "duration": 0, "is_container": false, "args": {}})"},
      {&R::handleProduce, R::produceParam(4, "a"),
       R"({"require_id": 4, "action": "a", "type": 0, "pid": "", "args": {}})"},
      {&R::handleTask, R::taskParam(5, "p", "a", {}, "s"),
       R"({"require_id": 5, "page": "p", "action": "a", "type": "", "status": "s", "args": {}})"},
      {&R::handlePlay, R::playParam(6, {}, 9, "v"),
       R"({"require_id": 6, "type": 0, "duration": 9, "videoId": "v", "videoTitle": "", "args": {}})"},
  };
  const auto& records = phone.openContext("login").RecordUtils;
  for (const auto& [sender, record, expected] : cases) {
    (records.*sender)(record);
    EXPECT_EQ(phone.analytics.records.back().content, json(expected));
  }
  // A bare number is refused and leaves no record behind, so the total still equals the number of
  // cases.
  EXPECT_THROW(records.clearRecommendExposure(7), AssertionError);
  EXPECT_THAT(phone.analytics.records, SizeIs(std::size(cases)));
}

TEST_F(Statistics, TheLogIsUploadedOnlyWhereTheHostCan) {
  struct Counting : LogUpload {
    int uploads = 0;
    void upload() override { ++uploads; }
  };
  const auto& records = phone.openContext("notify").RecordUtils;
  // With no upload service on offer the call does nothing and does not even print its line.
  records.uploadLog();
  EXPECT_THAT(phone.console(), IsEmpty());

  // The service is offered after records was obtained, so uploadLog has to look it up at the time
  // of the call.
  const auto log = phone.host().facilities.offer(std::make_shared<Counting>());
  records.uploadLog();
  EXPECT_EQ(log->uploads, 1);
  EXPECT_THAT(phone.console(), ElementsAre("upload log"));
}

}  // namespace
}  // namespace vexa::test
