#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pages/util/BaseClass.h"
#include "support/host/TestPhone.h"

namespace vexa::test {

using ::testing::_;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

// A test phone with the pages of one package. What they open in other packages shows in `gotos()` only.
class PagePhone : public TestPhone {
 public:
  using RegisterPages = void (*)(Registry&);

  explicit PagePhone(RegisterPages registerPages = nullptr, Device device = Device::ios());
  explicit PagePhone(Device device) : PagePhone(nullptr, std::move(device)) {}

  // Opens an empty page of a package, "PACKAGE/Blank.lua", to try views and modules in. Its context is good
  // until the page closes.
  PageContext& openContext(std::string_view package, const Map& parameters = {});

  // Makes a view object and puts it into the window of that context.
  template <typename T, typename... Given>
  Ref<T> show(PageContext& context, Given&&... arguments) {
    auto object = make<T>(context, std::forward<Given>(arguments)...);
    context.window.addView(object);
    settle();
    return object;
  }
};

// `using SignatureSheet = PageTest<registerLoginPages>;`
template <PagePhone::RegisterPages registerPages = nullptr>
class PageTest : public ::testing::Test {
 protected:
  PagePhone phone{registerPages};
};

// Matches an entry of `events()`.
::testing::Matcher<const TestPhone::Event&> IsEvent(std::string name, Value payload = Map());

void PrintTo(const TestPhone::Event& event, std::ostream* out);

}  // namespace vexa::test
