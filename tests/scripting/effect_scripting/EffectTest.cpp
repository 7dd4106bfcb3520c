#include "EffectTest.h"

#include "scripting/lua/Call.h"

namespace vexa::effects {

void runChecks(lua_State* L, std::string_view source, std::source_location where) {
  lua_pushliteral(L, VEXA_SOURCE_DIR "/src/scripting/effect_scripting/assets");
  lua_setglobal(L, "ASSETS");
  ASSERT_EQ(luaL_dofile(L, VEXA_SOURCE_DIR "/tests/scripting/effect_scripting/checks.lua"), LUA_OK)
      << lua_tostring(L, -1);

  const auto aligned = std::string(where.line() - 1, '\n').append(source);
  const auto file = std::filesystem::path(where.file_name()).filename().string();
  if (const auto error = lua::run(L, aligned, file)) ADD_FAILURE() << *error;
}

}  // namespace vexa::effects
