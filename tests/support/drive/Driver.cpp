/*
 * Turns one line of text into an action on the headless app or a question about it, and the
 * outcome into a map. `perform` parses the command's name, `dispatch` finds the method, and that
 * method reads its own arguments and throws when it can't do its work. Handlers set in the
 * constructor collect toasts, events, analytics, gotos and console failures meanwhile; `heard`
 * hands over the first four, and `monkey` watches the failures.
 */
#include "support/drive/Driver.h"

#include <fmt/format.h>

#include "host/navigation/Window.h"
#include "host/ui/TextField.h"
#include "host/value/Json.h"
#include "localapi/LocalApi.h"
#include "support/drive/Monkey.h"
#include "support/inspect/Finger.h"
#include "support/inspect/Inspector.h"

namespace vexa::test {
namespace {

constexpr double kSecondsAfterAction = 0.5;
// In place of a session id: asks the local API for a real one.
constexpr std::string_view kLocalSession = "local";
constexpr std::string_view kPreviousSession = "previous";

// The pages may change a container after they have handed it over.
Value snapshot(const Value& value) {
  // The round trip through JSON builds new containers that share nothing with the original.
  return parseJson(toJson(value));
}

Map describe(const Item& item) {
  // Keeps two decimals, so 12.3456 is told as 12.35.
  const auto tidy = [](double length) { return std::round(length * 100) / 100; };
  return {item.image.empty() ? Map::Entry{"text", item.text} : Map::Entry{"image", item.image},
          {"x", tidy(item.frame.x)},
          {"y", tidy(item.frame.y)},
          {"w", tidy(item.frame.width)},
          {"h", tidy(item.frame.height)}};
}

}  // namespace

// The handlers below capture `this`. `app_` is the last member and so is destroyed first, while
// `heard_` and `failures_` still exist for a handler that is called late.
Driver::Driver(desktop::Flags flags, Http* http) : app_(std::move(flags), http) {
  phone().overlays.onToast = [this](const Overlays::Toast& toast) { heard_.toasts.add(toast.text); };
  phone().navigator.onGoto = [this](std::string_view gotoString) { heard_.gotos.add(gotoString); };
  phone().events.onPost = [this](std::string_view name, const Map& envelope) {
    heard_.events.add(Map{{"name", name}, {"envelope", snapshot(envelope)}});
  };
  app_.app().analytics().onEntry = [this](std::string_view key, const Map& parameters) {
    heard_.analytics.add(Map{{"key", key}, {"params", snapshot(parameters)}});
  };
  // The console's own handler is copied into the lambda before the assignment replaces it, so a
  // failure is both collected here and reported as before.
  phone().console.onFailure = [this, report = phone().console.onFailure](std::string_view what) {
    failures_.emplace_back(what);
    report(what);
  };
}

std::optional<Map> Driver::perform(std::string_view line) {
  Arguments arguments(line);
  if (arguments.empty()) return std::nullopt;
  const auto command = arguments.word("a command");
  // A comment is known by its first word, so blanks may stand before the '#'.
  if (command.starts_with('#')) return std::nullopt;

  try {
    // `Stopped` is a `std::exception` too, so a command that is interrupted also answers with "ok"
    // false and its message.
    return Map{{"ok", true}}.putAll(dispatch(command, arguments));
  } catch (const std::exception& error) {
    return Map{{"ok", false}, {"error", fmt::format("{}: {}", command, error.what())}};
  }
}

Map Driver::dispatch(const std::string& command, Arguments& arguments) {
  static const std::map<std::string, void (Driver::*)(Arguments&)> kActions{
      {"start", &Driver::start}, {"signin", &Driver::signIn}, {"open", &Driver::open},
      {"tap", &Driver::tap},     {"hold", &Driver::hold},     {"drag", &Driver::drag},
      {"type", &Driver::type},   {"erase", &Driver::erase},   {"enter", &Driver::enter},
      {"back", &Driver::back},   {"event", &Driver::event},   {"monkey", &Driver::monkey},
  };
  static const std::map<std::string, Map (Driver::*)(Arguments&)> kQuestions{
      {"wait", &Driver::wait},     {"see", &Driver::see},           {"notsee", &Driver::notSee},
      {"screen", &Driver::screen}, {"heard", &Driver::heard},       {"pref", &Driver::pref},
      {"shot", &Driver::shot},     {"localapi", &Driver::localApi},
  };

  // Questions return here, before the wait below, so asking doesn't move the clock by itself.
  // Several in a row, such as `see` and `screen`, look at the same moment.
  if (kQuestions.contains(command)) return (this->*kQuestions.at(command))(arguments);
  if (!kActions.contains(command)) throw std::invalid_argument("no such command");
  (this->*kActions.at(command))(arguments);
  // Reached only when the action didn't throw; a failed action leaves the clock where it was.
  app_.wait(kSecondsAfterAction);
  return {};
}

void Driver::start(Arguments&) {
  app_.app().start();
}

void Driver::signIn(Arguments& arguments) {
  const auto user = arguments.word("a user id");
  const auto session = arguments.word("a session id");
  auto* api = app_.app().localApi();
  // "previous" keeps `session_` as it is, to sign in again with the same session, perhaps as
  // another user. "local" opens a new one when the local API is in use; without that API, the word
  // itself is taken as the session id, like any other text.
  if (session != kPreviousSession)
    session_ = api && session == kLocalSession ? api->openSession(user) : session;
  phone().services.session.signIn({user, session_});
}

void Driver::open(Arguments& arguments) {
  const auto address = arguments.word("an address");
  const auto parameters = arguments.json();
  if (!parameters.isMap()) throw std::invalid_argument("expected a JSON object");
  auto& navigator = phone().navigator;
  // An address may name a screen, whose goto is put together here, or a page, for which the
  // navigator makes it.
  const auto gotoString = phone().registry.screens.contains(address)
                              ? Goto{address, parameters.map()}.toString()
                              : navigator.gotoPage(address, parameters.map());
  // Asked before opening, so that a mistyped address becomes an error in the answer and the
  // navigator is left alone.
  if (!navigator.knows(gotoString)) throw std::invalid_argument(fmt::format("no page {}", address));
  navigator.open(gotoString);
}

void Driver::tap(Arguments& arguments) {
  tapAt(phone(), pointOf(arguments.text("a target")));
}

void Driver::hold(Arguments& arguments) {
  const double seconds = arguments.number("seconds");
  // The target is found before the finger goes down, so a missing one can't leave the screen
  // pressed. It comes last on the line because it may contain blanks.
  const auto point = pointOf(arguments.text("a target"));
  phone().touch.down(point);
  // The clock runs while the finger is down, which gives timers for a long press the time to fire.
  app_.wait(seconds);
  phone().touch.up(point);
}

void Driver::drag(Arguments& arguments) {
  const auto from = arguments.point();
  // `from` has been read in a statement of its own: two reads among the arguments of one call
  // could happen in either order and swap the ends.
  dragBetween(phone(), from, arguments.point());
}

void Driver::type(Arguments& arguments) {
  focusedField()->insert(arguments.verbatim("a text"));
}

void Driver::erase(Arguments&) {
  const auto field = focusedField();
  field->selectAll();
  field->erase(TextField::Move::Left);
}

void Driver::enter(Arguments&) {
  focusedField()->pressReturn();
}

void Driver::back(Arguments&) {
  phone().navigator.back();
}

void Driver::event(Arguments& arguments) {
  const auto name = arguments.word("an event's name");
  phone().events.announce(name, arguments.json());
}

void Driver::monkey(Arguments& arguments) {
  // The seed comes before the count: "monkey 7 200" takes 200 steps with seed 7.
  Monkey monkey(app_, static_cast<uint64_t>(arguments.number("a seed")));
  const auto count = static_cast<int64_t>(arguments.number("a count"));
  // Failures from earlier commands would otherwise be blamed on step 1.
  failures_.clear();
  for (int64_t step = 1; step <= count; ++step) {
    app_.stopIfAsked();
    const auto action = monkey.step();
    if (!failures_.empty())
      throw std::runtime_error(fmt::format("step {} ({}): {}", step, action, failures_[0]));
  }
}

Map Driver::wait(Arguments& arguments) {
  app_.wait(arguments.number("seconds"));
  return {};
}

Map Driver::see(Arguments& arguments) {
  const auto text = arguments.text("a text");
  if (!sees(phone(), text)) throw std::runtime_error(fmt::format("\"{}\" is not on the screen", text));
  return {};
}

Map Driver::notSee(Arguments& arguments) {
  const auto text = arguments.text("a text");
  if (sees(phone(), text)) throw std::runtime_error(fmt::format("\"{}\" is on the screen", text));
  return {};
}

Map Driver::screen(Arguments&) {
  const Array pages;
  for (const auto& window : phone().navigator.stack()) pages.add(window->name());
  const Array items;
  for (const auto& item : visibleItems(phone())) items.add(describe(item));
  return {{"pages", pages}, {"loading", phone().overlays.isLoading()}, {"items", items}};
}

Map Driver::heard(Arguments&) {
  // Takes what was collected and leaves empty lists, so each answer holds only what came since the
  // last `heard`.
  const auto [toasts, events, analytics, gotos] = std::exchange(heard_, {});
  return {{"toasts", toasts}, {"events", events}, {"analytics", analytics}, {"gotos", gotos}};
}

Map Driver::pref(Arguments& arguments) {
  const auto key = arguments.text("a key");
  const auto& preferences = phone().services.preferences;
  // A map leaves an absent value out; an object is written as null.
  return {{"value", preferences.contains(key) ? Value(preferences.get(key)) : std::make_shared<Object>()}};
}

Map Driver::shot(Arguments& arguments) {
  const std::filesystem::path file = arguments.text("a file");
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // For PNG, Qt takes a higher quality to mean less compression, so this gives a larger file
  // sooner.
  constexpr int kQuickCompression = 80;
  if (!app_.paint().image().save(file.c_str(), "png", kQuickCompression)) {
    throw std::runtime_error("cannot write " + file.string());
  }
  return {};
}

Map Driver::localApi(Arguments&) {
  const auto* api = app_.app().localApi();
  if (!api) throw std::runtime_error("the settings name another API");
  Map headers;
  for (const auto& [name, value] : api->requestHeaders()) headers.put(name, value);
  return {{"base", api->baseUrl()}, {"headers", headers}};
}

Point Driver::pointOf(const std::string& target) {
  const auto found = locate(phone(), target);
  if (!found) throw std::runtime_error(fmt::format("\"{}\" is not on the screen", target));
  return found->point;
}

Ref<TextField> Driver::focusedField() {
  auto field = phone().screen.focusedField();
  if (!field) throw std::runtime_error("no field has the focus");
  return field;
}

}  // namespace vexa::test
