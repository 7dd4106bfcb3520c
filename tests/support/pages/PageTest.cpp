/*
 * Prepares a phone with the given pages registered, opens blank pages to build in, and lets gmock
 * match and print recorded events.
 */
#include "support/pages/PageTest.h"

#include "pages/util/PreloadRequire.h"

namespace vexa::test {

PagePhone::PagePhone(RegisterPages registerPages, Device device) : TestPhone(std::move(device)) {
  if (registerPages) registerPages(host().registry);
}

PageContext& PagePhone::openContext(std::string_view package, const Map& parameters) {
  // Shared because the registered function can outlive this call, when a reference to a local
  // would dangle.
  const auto started = std::make_shared<PageContext*>();
  PageFiles(host().registry, package).add("Blank.lua", [started](PageContext& context) {
    *started = &context;
  });
  open(std::string(package) + "/Blank.lua", parameters);
  ensure(*started != nullptr, "the blank page did not open");
  return **started;
}

::testing::Matcher<const TestPhone::Event&> IsEvent(std::string name, Value payload) {
  return ::testing::AllOf(::testing::Field("name", &TestPhone::Event::name, std::move(name)),
                          ::testing::Property("payload", &TestPhone::Event::payload, std::move(payload)));
}

// GoogleTest finds this by name in the event's namespace; it prints the whole envelope, though
// `IsEvent` compares only name and payload.
void PrintTo(const TestPhone::Event& event, std::ostream* out) {
  *out << event.name << ' ' << Value(event.envelope);
}

}  // namespace vexa::test
