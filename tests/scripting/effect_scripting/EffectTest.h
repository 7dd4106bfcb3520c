#pragma once

#include <source_location>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scripting/effect_scripting/EffectState.h"

namespace vexa::effects {

// Runs Lua source that has the helpers of checks.lua. A failed check fails the test, and names its line in
// the C++ file.
void runChecks(lua_State* L, std::string_view source,
               std::source_location where = std::source_location::current());

class EffectTest : public testing::Test {
 protected:
  std::vector<std::string> warnings;
  EffectState state{{.platform = Platform::Android,
                     .basePath = "base",
                     .libraryPath = "library",
                     .warn = [this](const std::string& text) { warnings.push_back(text); }}};
};

}  // namespace vexa::effects
