/*
 * Checks the helpers that configure views by operation name, and some page-level helpers for
 * input, text and scrolling. Names and values pass through setConfig to the operations of one
 * page, where a test can also replace an operation for one type of view. Results are read from the
 * views themselves and from the console, where unknown names and objects without a view are
 * reported. The last test repeats its steps on both platforms because their results differ.
 */
#include "host/ui/ListView.h"
#include "host/ui/TextField.h"
#include "pages/util/VectorAnimationView.h"
#include "pages/util/ViewOperations.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

class ViewExtensions : public PageTest<> {
 protected:
  // Members are initialised in the order they are declared, so the context has to come before the
  // two that are taken from it.
  PageContext& context = phone.openContext("feeddetail");
  ViewOperations& operations = context.load<ViewOperations>();
  const Ui& ui = context.window.ui();
};

TEST_F(ViewExtensions, SetConfigSpreadsListsAndGoesOnPastUnknownNames) {
  int clicks = 0;
  const auto label = ui.label();
  context.window.addView(
      operations.setConfig(label, {{"size", Array{80, 90}},
                                   {"image", "x.png"},
                                   {"text", "你好"},
                                   {"bgColor", "1,2,3"},
                                   {"onClick", Function::of([&](const Arguments&) { return ++clicks; })}}));
  phone.tap("你好");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(label->frame().size(), (Size{80, 90}));
  EXPECT_EQ(label->look().background, RGB(1, 2, 3));
  EXPECT_THAT(phone.console(), ElementsAre(EndsWith("has no method named: image value is: x.png")));
}

TEST_F(ViewExtensions, AReplacedOperationServesOneTypeOfOnePage) {
  // Reaches the replaced operation under its "ori_" name and hands it twice the value, so a width
  // of 10 becomes 20.
  const auto doubled = [&](View& view, const Arguments& in) {
    operations.call(view, "ori_width", {2 * in[0].number()});
  };
  // Swizzling needs an operation to replace, so an unknown name returns false.
  EXPECT_FALSE(operations.swizz_sdk_method(ui.label(), "nonesuch", doubled));
  EXPECT_TRUE(operations.swizz_sdk_method(ui.label(), "width", doubled));
  EXPECT_TRUE(operations.replace_sdk_method(ui.label(), "wide", doubled));

  EXPECT_EQ(operations.setConfig(ui.label(), {{"width", 10}})->box().width, 20);
  EXPECT_EQ(operations.setConfig(ui.label(), {{"wide", 20}})->box().width, 40);
  EXPECT_EQ(operations.setConfig(ui.view(), {{"width", 10}})->box().width, 10);
  // A second page of the same package has its own operations, so its labels keep a width of 10.
  auto& elsewhere = phone.openContext("feeddetail").load<ViewOperations>();
  EXPECT_EQ(elsewhere.setConfig(ui.label(), {{"width", 10}})->box().width, 10);
}

TEST_F(ViewExtensions, AnObjectWithoutAViewIsReportedAndNothingEndsTheList) {
  // The object without a content view is reported and skipped, the next view is added, and the
  // empty child ends the list. The last view is therefore never reached, which leaves one subview.
  const auto container = ui.view()->addViews({make<BaseView>(context), ui.view(), Child(), ui.view()});
  EXPECT_THAT(container->allSubviews(), SizeIs(1));
  EXPECT_THAT(phone.console(), ElementsAre(HasSubstr("has no content view named")));
}

TEST_F(ViewExtensions, TheKeyboardGoesForAnyInputAndAViewRestsForASecond) {
  // This first input never enters the window. It makes sure that dismissing the keyboard finds the
  // focused field when the page has created more than one.
  context.EditTextView();
  const auto field = context.EditTextView();
  context.window.addView(field);
  field->requestFocus();
  context.dismissKeyboard();
  EXPECT_FALSE(field->isFocused());

  context.disableView(field);
  // The view is still disabled at 0.9 seconds and enabled again by 1.1, on either side of the one
  // second it rests.
  phone.wait(0.9);
  EXPECT_FALSE(field->handlers().enabled);
  phone.wait(0.2);
  EXPECT_TRUE(field->handlers().enabled);
}

TEST_F(ViewExtensions, InsertedTextKeepsWhatItWasGiven) {
  const Map config{{"isBold", false}, {"textSize", "12"}};
  // Works on the caller's own map: a given false is kept rather than taken for a missing value,
  // the text "12" becomes a number, and the absent singleLine is filled in.
  VectorAnimationView::setText(config);
  EXPECT_EQ(config["isBold"], false);
  EXPECT_EQ(config["textSize"], 12);
  EXPECT_EQ(config["singleLine"], true);
}

TEST(ViewExtensionsByPlatform, AndroidIgnoresTheFontNameAndTheScrollAnimation) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    PagePhone phone(device);
    auto& context = phone.openContext("feeddetail");
    const Ui& ui = context.window.ui();
    // A hundred rows of 50 make 5000 of content, which leaves room to scroll to 200.
    const auto list = ui.list()->fillParent()->rowCount([](size_t) { return 100; });
    context.window.addView(list->cell<View>("", [&] { return ui.view()->height(50); }));
    phone.settle();
    // No time passes between the call and the check, so an animated scroll still stands at 0 on
    // iOS, while Android has already jumped to 200.
    EXPECT_EQ(context.setOffsetWithAnim(list, {0, 200}, true)->scrollOffset(), device.isIos() ? 0 : 200);
    EXPECT_EQ(context.fontNameSize(ui.label(), "Face", 20)->style().font,
              (Font{device.isIos() ? "Face" : "", 20}));
  }
}

}  // namespace
}  // namespace vexa::test
