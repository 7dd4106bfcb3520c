#pragma once

#include "support/drive/Arguments.h"
#include "support/drive/HeadlessApp.h"

namespace vexa::test {

// Carries out the commands of `vexa-drive`; tests/journeys/README.md lists them.
class Driver {
 public:
  explicit Driver(desktop::Flags flags, Http* http = nullptr);

  HeadlessApp& app() { return app_; }

  // {"ok": true, ...} or {"ok": false, "error": ...}; nothing for a blank line or a comment.
  std::optional<Map> perform(std::string_view line);

 private:
  struct Heard {
    Array toasts;
    Array events;
    Array analytics;
    Array gotos;
  };

  // These act, and are followed by their work and half a second of the clock.
  void start(Arguments&);
  void signIn(Arguments& arguments);
  void open(Arguments& arguments);
  void tap(Arguments& arguments);
  void hold(Arguments& arguments);
  void drag(Arguments& arguments);
  void type(Arguments& arguments);
  void erase(Arguments&);
  void enter(Arguments&);
  void back(Arguments&);
  void event(Arguments& arguments);
  void monkey(Arguments& arguments);

  // These only answer.
  Map wait(Arguments& arguments);
  Map see(Arguments& arguments);
  Map notSee(Arguments& arguments);
  Map screen(Arguments&);
  Map heard(Arguments&);
  Map pref(Arguments& arguments);
  Map shot(Arguments& arguments);
  Map localApi(Arguments&);

  Map dispatch(const std::string& command, Arguments& arguments);
  Phone& phone() { return app_.phone(); }
  Point pointOf(const std::string& target);
  Ref<TextField> focusedField();

  // As of the last `signin`.
  std::string session_;
  Heard heard_;
  std::vector<std::string> failures_;
  HeadlessApp app_;
};

}  // namespace vexa::test
