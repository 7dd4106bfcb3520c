// Every page file against a server and a user that do their worst. What is asked of a page is that no
// exception reaches the host, no modal indicator stays up, and the sanitizers find nothing.

#include "../desktop/support/DesktopTest.h"
#include "Tampering.h"
#include "host/navigation/Window.h"
#include "host/ui/TextField.h"
#include "localapi/LocalApi.h"
#include "support/drive/Monkey.h"
#include "support/drive/Openings.h"

namespace vexa::test {
namespace {

// Longer than any page polls before it gives up.
constexpr double kPatience = 330;

// The parameter is a page file. Requests pass through the api, whose relay a test replaces to
// delay, fail or alter the answers.
class EveryPage : public desktop::DesktopTest, public testing::WithParamInterface<std::string> {
 protected:
  // Declared before the app, which is given its address: it is built first and destroyed last.
  TamperedApi api;
  // The pages take turns on the two devices.
  HeadlessApp app{{.device = GetParam().size() % 2 ? Device::ios() : Device::android()}, &api};
  Phone& phone = app.phone();
  Monkey monkey{app, 1};

  EveryPage() {
    // The api needs the app to forward requests, and the app did not exist when the api was made.
    api.connect(app.app());
    // A page is opened many times in a test, so a repeated request is answered from the stored
    // outcome.
    api.remembers = true;
    phone.console.onLine = nullptr;
    // This is how a failure inside a page turns into a failure of the test.
    phone.console.onFailure = [](std::string_view what) { ADD_FAILURE() << what; };
    phone.services.session.onSignOut = nullptr;
  }

  // Starts from no pages and a new session, because the run before may have signed the user out.
  void open(const Opening& opening) {
    phone.navigator.closeAll();
    phone.services.session.signIn({"10001", app.app().localApi()->openSession("10001")});
    phone.navigator.open(phone.navigator.gotoPage(opening.page, opening.parameters), Transition::None);
    phone.settle();
  }
  void open() { open(openingOf(GetParam(), app)); }

  // Stops early once the actions have closed the last page.
  void use(int actions) {
    app.wait(0.5);
    app.paint();
    while (actions-- > 0 && phone.navigator.top()) monkey.step();
  }

  void expectNoIndicator() {
    // The long wait is spent just when an indicator is up, to let a polling page give up by
    // itself.
    if (phone.overlays.isLoading()) app.wait(kPatience);
    EXPECT_FALSE(phone.overlays.isLoading());
  }

  void changeAnswers(std::function<Value(const std::string& field, const Value&)> change) {
    // The change is captured by value, as the relay outlives this call. The outcome is a copy too,
    // so altering it leaves the caller's untouched.
    api.relay = [change](HttpOutcome outcome, const HttpCompletion& done) {
      outcome.answer = changed(outcome.answer, change);
      done(outcome);
    };
  }
};

TEST_P(EveryPage, SurvivesRequestsThatFailFromAnyPointOn) {
  for (const int goodAnswers : {0, 1, 2, 4}) {
    for (const auto& failure : {refusal(), HttpOutcome::noConnection()}) {
      // The counter lives in the closure and starts afresh with each relay. With 2, two answers
      // pass and from the third on all fail.
      api.relay = [=, left = goodAnswers](auto outcome, auto done) mutable {
        done(left-- > 0 ? outcome : failure);
      };
      open();
      use(8);
      expectNoIndicator();
    }
  }
}

TEST_P(EveryPage, SurvivesAnswersThatComeLateAndOutOfOrderOrAfterItHasClosed) {
  std::vector<Action> held;
  api.relay = [&](auto outcome, auto done) { held.push_back([=] { done(outcome); }); };
  const auto deliverNewestFirst = [&] {
    // The list is emptied before delivery, since an answer may set off requests that add to it
    // while it is being walked.
    auto answers = std::exchange(held, {});
    std::for_each(answers.rbegin(), answers.rend(), [](const Action& deliver) { deliver(); });
    app.finishWork();
  };

  // With 0 rounds the page closes before it has had any answer; the others close it further along.
  for (const int rounds : {0, 1, 3, 6}) {
    open();
    for (int round = 0; round < rounds; ++round) {
      deliverNewestFirst();
      use(5);
    }
    phone.navigator.closeAll();
    app.finishWork();
    // Hands over whatever was still held, now that the page is gone.
    deliverNewestFirst();
    app.wait(kPatience);
    EXPECT_FALSE(phone.overlays.isLoading());
    EXPECT_EQ(phone.clock.untilNextTick(), std::nullopt) << "a timer has outlived the page";
  }
}

TEST_P(EveryPage, SurvivesEachFieldMissingOrOfTheWrongKind) {
  std::set<std::string> fields;
  // A first, unspoilt opening collects the names of the fields to attack in the loop below.
  api.relay = [&](const HttpOutcome& outcome, const HttpCompletion& done) {
    for (const auto& field : fieldsOf(outcome.answer)) fields.insert(field);
    done(outcome);
  };
  open();
  // Without a page there would be nothing to spoil, and the loop would prove nothing.
  ASSERT_TRUE(phone.navigator.top());
  app.wait(5);

  // Walks a copy, so a late answer cannot lengthen the loop.
  for (const auto& field : std::set(fields)) {
    for (const int way : {-1, 0, 1}) {
      SCOPED_TRACE(field + " in way " + std::to_string(way));
      changeAnswers([=](const std::string& place, const Value& value) {
        // -1 empties the field, while 0 and 1 pick one of the two wrong kinds. A name like
        // ".list[].userId" matches that field in all items of the list.
        return place != field ? value : way < 0 ? Value() : wrongKindsFor(value)[way];
      });
      open();
      use(1);
      expectNoIndicator();
    }
  }
}

TEST_P(EveryPage, SurvivesHostileTextsInAnswersParametersAndFields) {
  for (const auto& text : hostileTexts()) {
    // Cut short, as one of the texts runs to 100,000 bytes.
    SCOPED_TRACE(text.substr(0, 30));
    const auto spoil = [text](const std::string&, const Value& value) {
      return value.isText() ? text : value;
    };
    changeAnswers(spoil);
    const auto opening = openingOf(GetParam(), app);
    // The page's usual parameters come first, then the same with their texts spoilt, while the
    // answers are spoilt in both.
    for (const auto& parameters : {opening.parameters, changed(opening.parameters, spoil).map()}) {
      open({opening.page, parameters});
      // The actions of the first round may focus a field, which the second round then fills.
      for (int round = 0; round < 2; ++round) {
        if (const auto field = phone.screen.focusedField()) field->insert(text);
        use(2);
      }
      expectNoIndicator();
    }
  }
}

TEST_P(EveryPage, SurvivesOpeningWithoutParameters) {
  open({GetParam()});
  use(20);
  expectNoIndicator();
}

std::string testName(const testing::TestParamInfo<std::string>& page) {
  auto name = page.param.substr(0, page.param.rfind('.'));
  // GoogleTest accepts just letters, digits and underscores here, so the extension is cut and
  // slashes are replaced.
  std::ranges::replace(name, '/', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Robustness, EveryPage, testing::ValuesIn(allPageFiles()), testName);

}  // namespace
}  // namespace vexa::test
