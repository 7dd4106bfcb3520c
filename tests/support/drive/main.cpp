#include <QGuiApplication>
#include <iostream>

#include "host/value/Json.h"
#include "support/drive/Driver.h"

namespace {

int answerCommands(vexa::test::Driver& driver) {
  bool failed = false;
  for (std::string line; std::getline(std::cin, line);) {
    const auto answer = driver.perform(line);
    if (!answer) continue;
    failed |= !answer->get("ok").flag();
    std::cout << vexa::toJson(*answer) << std::endl;
  }
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = vexa::desktop::readCommandLine(
      {"vexa-drive", "Vexa with no window: reads a command a line, and answers each with a line of JSON.",
       "a fresh temporary folder"},
      argc, argv);
  if (const auto* status = std::get_if<int>(&parsed)) return *status;

  vexa::test::useOffscreenPlatform();
  int onlyTheName = 1;
  const QGuiApplication application(onlyTheName, argv);
  try {
    vexa::test::Driver driver(std::get<vexa::desktop::Flags>(parsed));
    return answerCommands(driver);
  } catch (const std::exception& error) {
    std::cerr << "vexa-drive: " << error.what() << '\n';
    return 2;
  }
}
