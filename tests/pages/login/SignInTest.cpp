/*
 * Checks the ways into the app: the welcome page with its consent dialog, sign-in by text message
 * code, and one-tap sign-in through the carrier. The welcome page fetches the phone number after
 * consent and picks one-tap or text message by whether it has come. Both ways then end in a
 * session, in the avatar recorder for a new number, or in a message. The scripted carrier holds
 * its callbacks, so each test decides when a number or an authorisation arrives.
 */
#include "host/services/SignInFacilities.h"
#include "pages/login/LoginPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr auto kWelcome = "login/WelcomePage.lua";
constexpr auto kSmsPage = "login/NormalLoginPage.lua";
constexpr auto kOneTapPage = "login/OneStepLoginPage.lua";
constexpr auto kSend = "/vexa/user/login/smsSend";
constexpr auto kBySms = "/vexa/user/login/phoneSms";
constexpr auto kByCarrier = "/vexa/user/login/oneKey";

// Answers when the test says so.
struct ScriptedCarrier : CarrierAuth {
  // Callbacks stay here after they are answered, so the size counts all requests so far and the
  // last entry is the newest.
  std::vector<NumberCallback> fetches;
  std::vector<std::function<void(const std::string&)>> authorisations;

  void fetchNumber(NumberCallback done) override { fetches.push_back(std::move(done)); }
  void authorise(std::function<void(const std::string&)> done) override {
    authorisations.push_back(std::move(done));
  }
};

struct KnownDevice : DeviceInfo {
  void describe(const std::function<void(const Map&)>& receive) const override { receive({{"model", "X1"}}); }
};

struct SignInPhone : PagePhone {
  // Initialised after the PagePhone base, which supplies host(), and before a page can open and
  // look for a carrier.
  Ref<ScriptedCarrier> carrier = host().facilities.offer(std::make_shared<ScriptedCarrier>());

  explicit SignInPhone(Device device = Device::ios()) : PagePhone(registerLoginPages, device) {
    host().facilities.offer(std::make_shared<KnownDevice>());
    standIn("MainFrame", "MainFrame");
  }

  // Answers the newest fetch. The type selects the carrier; 1 to 3 are known to the page. Settling
  // afterwards lets the page act on the answer.
  void reportNumber(bool success = true, int type = 1) {
    carrier->fetches.back()(success, "138****0001", type);
    settle();
  }
  void authorise(const std::string& json) {
    carrier->authorisations.back()(json);
    settle();
  }
  // Typing right after opening works because the number field has the focus by itself. The consent
  // box is left unticked.
  void enterNumberAndCode() {
    open(kSmsPage);
    type("13800000001");
    tap("请输入验证码");
    type("4321");
  }
};

TEST(Welcome, DoesNothingWithTheUsersDataBeforeConsent) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    SignInPhone phone(device);
    phone.open(kWelcome);
    // Dismissing, refusing and then trying to sign in must neither ask the carrier for the number
    // nor record the view.
    phone.wait(0.5);
    phone.tap("100,60");
    phone.tap("不同意");
    EXPECT_EQ(phone.toastDetails().at(0).seconds, device.isIos() ? 0.3 : 0);
    phone.tap("登录");
    EXPECT_THAT(phone.carrier->fetches, IsEmpty());
    EXPECT_THAT(phone.analytics.uploaded("vexa_welcome_pv"), IsEmpty());

    phone.tap("同意");
    // Consent is kept in a different place on each platform: in a preference on iOS, in the
    // session on Android. Once given, the held-back fetch and record follow at once.
    EXPECT_EQ(phone.preferences.contains("VEXA_AGREEE_PRIVACY"), device.isIos());
    EXPECT_EQ(phone.session.hasAgreedToPrivacy(), device.isAndroid());
    EXPECT_THAT(phone.carrier->fetches, SizeIs(1));
    EXPECT_THAT(phone.analytics.uploaded("vexa_welcome_pv"), SizeIs(1));
  }
}

TEST(Welcome, LeadsToOneTapOnlyOnceTheNumberHasCome) {
  SignInPhone phone;
  phone.preferences.save("VEXA_AGREEE_PRIVACY", "1");
  phone.open(kWelcome);
  phone.tap("登录");
  // No number has come yet, so the button leads to the text message page. Coming back must not
  // start a second fetch.
  EXPECT_THAT(phone.pages(), ElementsAre(kWelcome, kSmsPage));
  phone.back();
  EXPECT_THAT(phone.carrier->fetches, SizeIs(1));

  phone.reportNumber();
  phone.tap("登录");
  EXPECT_THAT(phone.pages(), ElementsAre(kWelcome, kOneTapPage));
  EXPECT_THAT(phone.analytics.uploaded("vexa_welcome_pv"), SizeIs(1));
  EXPECT_THAT(phone.analytics.uploaded("login_welcome_click_button"), SizeIs(2));
}

TEST(CarrierConsent, StoresNothingAndAnswersOnlyAnOpenerThatAsks) {
  SignInPhone phone;
  // All three ways out, agreement included, close the dialog without an event, a toast or a stored
  // consent, because the opener did not ask for an answer.
  for (const auto* exit : {"100,60", "不同意", "同意"}) {
    phone.open("login/PrivacyPhoneView.lua", {{"source", "《条款》"}, {"link", "https://x/terms"}});
    phone.tap("《条款》");
    EXPECT_EQ(phone.gotos().back().parameters["url"], "https://x/terms");
    phone.tap(exit);
    EXPECT_THAT(phone.pages(), IsEmpty()) << exit;
  }
  EXPECT_THAT(phone.events(), IsEmpty());
  EXPECT_THAT(phone.toasts(), IsEmpty());
  EXPECT_FALSE(phone.preferences.contains("VEXA_AGREEE_PRIVACY"));
}

TEST(SmsSignIn, SendsOneCodeAMinuteToAWholeNumber) {
  SignInPhone phone;
  phone.open(kSmsPage);
  phone.type("1380000000");
  phone.tap("获取验证码");
  // Ten digits are refused. Four more are typed but the field stops at eleven, which leaves
  // 13800000001.
  phone.type("1999");
  phone.tap("获取验证码");
  EXPECT_EQ(phone.api.last(kSend)["phoneNumber"], "13800000001");
  phone.api.fail(kSend, "太频繁");
  EXPECT_THAT(phone.toasts(), ElementsAre("请输入正确手机号", "太频繁", "获取失败", "太频繁"));

  phone.tap("获取验证码");
  phone.api.succeed(kSend);
  phone.wait(1.1);
  // After 1.1 seconds the label counts 59, and a tap gives a hint instead of a request. 59 seconds
  // later the minute is over and a new code can be requested.
  phone.tap("获取验证码(59)");
  EXPECT_THAT(phone.toasts(), ElementsAre("获取成功", "请稍后再试"));
  EXPECT_EQ(phone.api.waiting(), 0);
  phone.wait(59);
  phone.tap("获取验证码");
  EXPECT_EQ(phone.api.waiting(), 1);
}

TEST(SmsSignIn, AsksForConsentThenEntersTheApp) {
  SignInPhone phone;
  phone.preferences.save("EditProfileMainView", "{}");
  phone.enterNumberAndCode();
  // Opening the page discards a stored profile form, so that one sign-in does not inherit the
  // entries of another.
  EXPECT_EQ(phone.preferences.get("EditProfileMainView"), "");
  phone.tap("登录");
  EXPECT_THAT(phone.api.sent(), IsEmpty());
  // Agreeing carries on with the sign-in that was interrupted; no second tap on the button is
  // needed.
  phone.tap("同意");
  EXPECT_TRUE(phone.isLoading());
  EXPECT_EQ(phone.api.last(kBySms)["smsCode"], "4321");
  // The device description is merged into the request.
  EXPECT_EQ(phone.api.last(kBySms)["model"], "X1");

  phone.api.succeed(kBySms, json(R"({"userId": "7", "sessionId": "s", "profile": {"name": "阿禾"}})"));
  EXPECT_EQ(phone.session.userId(), "7");
  EXPECT_THAT(phone.events(), Contains(IsEvent("CloseLogin")));
  EXPECT_THAT(phone.pages(), ElementsAre("MainFrame"));
}

TEST(SmsSignIn, NeedsACodeAndShowsARefusalOnce) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    SignInPhone phone(device);
    phone.open(kSmsPage);
    // Ticking the consent box first keeps the dialog out of the way, so that the tap reaches the
    // check for a code.
    phone.tap("black_check_unchecked.png");
    phone.tap("登录");
    EXPECT_THAT(phone.toasts(), ElementsAre("请输入验证码"));
    phone.wait(2);

    phone.tap("请输入验证码");
    phone.type("12345678");
    phone.tap("登录");
    // The code field stops at six characters.
    EXPECT_EQ(phone.api.last(kBySms)["smsCode"], "123456");
    phone.api.fail(kBySms, "验证码错误");
    const auto toasts = phone.toastDetails();
    ASSERT_THAT(toasts, SizeIs(1));
    EXPECT_EQ(toasts[0].seconds, device.isIos() ? 2 : 1);
  }
}

TEST(SmsSignIn, HandsANewNumbersTokenToTheRecorder) {
  SignInPhone phone;
  phone.enterNumberAndCode();
  phone.tap("black_check_unchecked.png");
  phone.tap("登录");
  // A lost connection must take the indicator down and leave the page ready for another attempt.
  phone.api.disconnect(kBySms);
  EXPECT_FALSE(phone.isLoading());
  phone.tap("登录");
  // Code 40066 marks a number without an account. It leads on to registration instead of showing
  // its message.
  phone.api.fail(kBySms, "未注册", 40066, Map{{"smsToken", "T"}});
  EXPECT_THAT(phone.toasts(), IsEmpty());

  const auto recorder = phone.gotos().back();
  EXPECT_EQ(recorder.action, "goto_avatar_record");
  // The answer held no skipShoot, so the recorder may not be skipped; the one-tap test shows the
  // opposite case.
  EXPECT_EQ(recorder.parameters["canJump"], 0);
  // The recorder gets its follow-up page as a complete jump packed into one text, so that text is
  // parsed again to find the token inside.
  const auto next = Goto::parse(recorder.parameters["goto"].text()).value().parameters;
  EXPECT_THAT(next["url"].text(), EndsWith("/AvatarConfirmPage.lua?bid=1003649"));
  EXPECT_EQ(next["smsToken"], "T");
}

TEST(SmsSignIn, LiftsItsButtonWithTheKeyboard) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    SignInPhone phone(device);
    phone.open(kSmsPage);
    phone.wait(0.5);
    const double lifted = phone.frameOf("登录").y;
    // This tap closes the keyboard, and the button drops by 300 - 20 = 280.
    phone.tap("请输入手机号");
    EXPECT_DOUBLE_EQ(phone.frameOf("登录").y, lifted + 300 - 20);
  }
}

TEST(OneTapSignIn, SpeaksEachCarriersLanguage) {
  const struct {
    int type;
    const char *terms, *code, *authorisation;
    Value accessCode;
  } carriers[] = {
      {1, "《中国移动认证服务条款》", "10086", R"({"token": "T"})", {}},
      {2, "《天翼数字生活账号", "10000", R"({"gwAuth": "T", "accessCode": "A"})", "A"},
      {3, "《联通统一认证服务条款》", "10010", R"({"token": "T", "gwAuth": "G", "access_code": "B"})", "B"},
  };
  for (const auto& carrier : carriers) {
    SignInPhone phone;
    phone.open(kOneTapPage);
    phone.reportNumber(true, carrier.type);
    EXPECT_TRUE(phone.sees(carrier.terms));
    phone.tap("一键本机号码登录");
    // Agreeing ticks the box and goes straight on to the carrier, whose answer is given below.
    phone.tap("同意");
    EXPECT_TRUE(phone.seesImage("black_check_checked.png"));
    EXPECT_FALSE(phone.isLoading());

    phone.authorise(carrier.authorisation);
    const Value sent = phone.api.last(kByCarrier);
    EXPECT_EQ(sent["token"], "T");
    EXPECT_EQ(sent["source"], carrier.code);
    EXPECT_EQ(sent["accessCode"], carrier.accessCode);
  }
}

TEST(OneTapSignIn, GoesWhereTheServersRefusalLeads) {
  SignInPhone phone;
  phone.open(kOneTapPage);
  phone.reportNumber();
  phone.tap("black_check_unchecked2.png");
  // One full attempt up to the server's refusal. The unreadable authorisation still leads to a
  // request, so the server's code alone decides what happens next.
  const auto refuse = [&](int code, const Value& data = {}) {
    phone.tap("一键本机号码登录");
    phone.authorise("not JSON");
    phone.api.fail(kByCarrier, "不行", code, data);
    EXPECT_FALSE(phone.isLoading());
  };

  refuse(1);
  EXPECT_THAT(phone.toasts(), ElementsAre("不行"));

  refuse(40066, Map{{"oneKeyToken", "K"}, {"smsToken", "T"}, {"skipShoot", 1}});
  const Map recorder = phone.gotos().back().parameters;
  const Map next = Goto::parse(recorder["goto"].text()).value().parameters;
  EXPECT_EQ(recorder["canJump"], 1);
  EXPECT_EQ(next["oneKeyToken"], "K");
  // Of the two tokens, just the one-tap token is passed on, and skipShoot 1 arrives as canJump 1.
  EXPECT_EQ(next["smsToken"], Value());

  // Code 40067 opens the text message page above this one, without a toast.
  refuse(40067);
  EXPECT_THAT(phone.pages(), ElementsAre(kOneTapPage, kSmsPage));
  EXPECT_THAT(phone.toasts(), IsEmpty());
}

TEST(OneTapSignIn, FetchesAgainAfterAFailureOrAnUnknownCarrier) {
  SignInPhone phone;
  phone.open(kOneTapPage);
  phone.reportNumber(false);
  phone.tap("一键本机号码登录");
  // Type 9 is no known carrier, so a number that did arrive counts as a failure. Opening the page
  // and each of the two taps fetch once, three in all.
  phone.reportNumber(true, 9);
  phone.tap("一键本机号码登录");
  EXPECT_THAT(phone.toasts(), ElementsAre("获取手机号失败", "获取手机号失败"));
  EXPECT_THAT(phone.carrier->fetches, SizeIs(3));

  phone.host().navigator.closeAll();
  phone.settle();
  // The third fetch is answered after its page has closed. Nothing is compared: the late callback
  // just has to find no page without crashing.
  phone.reportNumber();
}

}  // namespace
}  // namespace vexa::test
