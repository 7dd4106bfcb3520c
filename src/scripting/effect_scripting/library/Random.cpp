#include <array>
#include <cstdint>
#include <ctime>

#include "scripting/effect_scripting/library/Modules.h"
#include "scripting/lua/Owned.h"

// Lua's own `math.random` and `math.randomseed` keep their generator in an upvalue, which a script can
// replace with the debug library and so crash them. These are the same generator and the same operations,
// with the generator in the registry, where it is recognised by its block.
namespace vexa::effects {
namespace {

using Word = uint64_t;

struct Generator {
  std::array<Word, 4> words{};

  static Word rotateLeft(Word x, int n) { return (x << n) | (x >> (64 - n)); }

  Word next() {
    auto& s = words;
    const Word result = rotateLeft(s[1] * 5, 7) * 9;
    const Word shifted = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= shifted;
    s[3] = rotateLeft(s[3], 45);
    return result;
  }

  // A zero state would give only zeros.
  void seed(Word first, Word second) {
    words = {first, 0xff, second, 0};
    for (int i = 0; i < 16; ++i) next();
  }

  // A random number in [0, limit].
  Word within(Word random, Word limit) {
    if ((limit & (limit + 1)) == 0) return random & limit;
    Word mask = limit;
    for (int shift = 1; shift < 64; shift *= 2) mask |= mask >> shift;
    while ((random &= mask) > limit) random = next();
    return random;
  }
};

using Kept = lua::Owned<Generator>;
constexpr char kGeneratorKey = 0;

// Seeds as Lua's own does when it is given no seed, and pushes the two seeds.
void seedByTime(lua_State* L, Generator& generator) {
  const auto first = static_cast<Word>(std::time(nullptr));
  const auto second = static_cast<Word>(reinterpret_cast<uintptr_t>(L));
  generator.seed(first, second);
  lua_pushinteger(L, static_cast<lua_Integer>(first));
  lua_pushinteger(L, static_cast<lua_Integer>(second));
}

// A script that takes the generator from the registry gets a new one.
Generator& generatorOf(lua_State* L) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kGeneratorKey);
  Generator* generator = Kept::at(L, -1);
  lua_pop(L, 1);
  if (generator) return *generator;
  generator = &Kept::make(L, 0);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kGeneratorKey);
  seedByTime(L, *generator);
  lua_pop(L, 2);
  return *generator;
}

int random(lua_State* L) {
  Generator& generator = generatorOf(L);
  const Word random = generator.next();
  lua_Integer low = 1;
  lua_Integer high = 0;
  switch (lua_gettop(L)) {
    case 0: lua_pushnumber(L, static_cast<lua_Number>(random >> 11) * 0x1.0p-53); return 1;
    case 1:
      high = luaL_checkinteger(L, 1);
      if (high == 0) {
        lua_pushinteger(L, static_cast<lua_Integer>(random));
        return 1;
      }
      break;
    case 2:
      low = luaL_checkinteger(L, 1);
      high = luaL_checkinteger(L, 2);
      break;
    default: return luaL_error(L, "wrong number of arguments");
  }
  luaL_argcheck(L, low <= high, 1, "interval is empty");
  const Word offset = generator.within(random, static_cast<Word>(high) - static_cast<Word>(low));
  lua_pushinteger(L, static_cast<lua_Integer>(offset + static_cast<Word>(low)));
  return 1;
}

int randomseed(lua_State* L) {
  Generator& generator = generatorOf(L);
  if (lua_isnone(L, 1)) {
    seedByTime(L, generator);
  } else {
    const lua_Integer first = luaL_checkinteger(L, 1);
    const lua_Integer second = luaL_optinteger(L, 2, 0);
    generator.seed(static_cast<Word>(first), static_cast<Word>(second));
    lua_pushinteger(L, first);
    lua_pushinteger(L, second);
  }
  return 2;
}

}  // namespace

void openRandom(lua_State* L) {
  generatorOf(L);
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  if (lua_getfield(L, -1, LUA_MATHLIBNAME) != LUA_TTABLE) return;
  lua_pushcfunction(L, random);
  lua_setfield(L, -2, "random");
  lua_pushcfunction(L, randomseed);
  lua_setfield(L, -2, "randomseed");
}

}  // namespace vexa::effects
