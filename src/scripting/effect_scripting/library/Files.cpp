#include "scripting/effect_scripting/library/Files.h"

#include <array>
#include <cstring>
#include <utility>

#include "scripting/lua/Owned.h"

// Each function of `io` and each method of its files checks that the files it is given, or the default ones
// that it would use, are streams that `io` made, and then calls Lua's own in its place, so that Lua's own
// checks and messages hold. The lines iterators are the runtime's own: they keep their file and formats in a
// block of theirs, and read with Lua's own `read`.
namespace vexa::effects {

struct StreamsAccess {
  static std::set<uintptr_t>* blocksOf(lua_State* L) {
    void* data = nullptr;
    if (lua_getallocf(L, &data) != &Streams::allocate) return nullptr;
    return &static_cast<Streams*>(data)->blocks_;
  }
};

namespace {

// Lua's own functions, the same in every state.
enum IoFunction { kOpen, kPopen, kTmpfile, kClose, kFlush, kRead, kWrite, kLines, kInput, kOutput, kType };
constexpr std::array<const char*, 11> kIoNames = {"open",  "popen", "tmpfile", "close",  "flush", "read",
                                                  "write", "lines", "input",   "output", "type"};
std::array<lua_CFunction, kIoNames.size()> luaIo{};

enum Method {
  kFileClose,
  kFileFlush,
  kFileLines,
  kFileRead,
  kFileSeek,
  kFileSetvbuf,
  kFileWrite,
  kGc,
  kToClose,
  kToString
};
// The first of them are in the metatable's `__index`, the last in the metatable.
constexpr int kFirstMetamethod = kGc;
constexpr std::array<const char*, 10> kMethodNames = {"close",   "flush", "lines", "read",    "seek",
                                                      "setvbuf", "write", "__gc",  "__close", "__tostring"};
std::array<lua_CFunction, kMethodNames.size()> luaMethods{};

constexpr char kDefaultInput[] = "_IO_input";
constexpr char kDefaultOutput[] = "_IO_output";

luaL_Stream* streamAt(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TUSERDATA) return nullptr;
  const auto* blocks = StreamsAccess::blocksOf(L);
  void* block = lua_touserdata(L, index);
  return blocks && blocks->contains(reinterpret_cast<uintptr_t>(block)) ? static_cast<luaL_Stream*>(block)
                                                                        : nullptr;
}

void requireStream(lua_State* L, int index) {
  if (!streamAt(L, index)) luaL_typeerror(L, index, LUA_FILEHANDLE);
}

// What `io` has just made.
void enter(lua_State* L, int index) {
  auto* blocks = StreamsAccess::blocksOf(L);
  if (blocks && lua_type(L, index) == LUA_TUSERDATA && lua_rawlen(L, index) == sizeof(luaL_Stream))
    blocks->insert(reinterpret_cast<uintptr_t>(lua_touserdata(L, index)));
}

bool rawRegistryField(lua_State* L, const char* key, int type) {
  lua_pushstring(L, key);
  const bool found = lua_rawget(L, LUA_REGISTRYINDEX) == type;
  lua_pop(L, 1);
  return found;
}

// Lua's own functions read the registry as a script would, which reaches a metamethod of the registry only
// where the field itself is missing.
void requireFileMetatable(lua_State* L) {
  if (!rawRegistryField(L, LUA_FILEHANDLE, LUA_TTABLE)) luaL_error(L, "the metatable of files was replaced");
}

void requireDefault(lua_State* L, const char* key) {
  lua_pushstring(L, key);
  lua_rawget(L, LUA_REGISTRYINDEX);
  const bool genuine = streamAt(L, -1) != nullptr;
  lua_pop(L, 1);
  if (!genuine) luaL_error(L, "the default %s file was replaced", key == kDefaultInput ? "input" : "output");
}

struct Lines {
  int formats;
  bool closesItsFile;
};
using LinesBlock = lua::Owned<Lines>;

// As Lua's own: the values read, an error for a failed read, and nothing at the end, where the file is
// closed if the iterator opened it.
int nextLine(lua_State* L) {
  const auto* kept = LinesBlock::at(L, lua_upvalueindex(1));
  if (!kept) return luaL_error(L, "the state of these lines was replaced");
  const Lines lines = *kept;
  lua_settop(L, 1);
  luaL_checkstack(L, lines.formats + 1, "too many arguments");
  lua_getiuservalue(L, lua_upvalueindex(1), 1);
  const luaL_Stream* stream = streamAt(L, -1);
  if (!stream) return luaL_error(L, "the file of these lines was replaced");
  if (!stream->closef) return luaL_error(L, "file is already closed");
  lua_replace(L, 1);
  for (int i = 1; i <= lines.formats; ++i) lua_getiuservalue(L, lua_upvalueindex(1), i + 1);
  const int results = luaMethods[kFileRead](L);
  if (lua_toboolean(L, -results)) return results;
  if (results > 1) return luaL_error(L, "%s", lua_tostring(L, -results + 1));
  if (lines.closesItsFile) {
    lua_settop(L, 1);
    requireStream(L, 1);
    luaMethods[kFileClose](L);
  }
  return 0;
}

// Pushes an iterator over `file` in the place of `own`, the iterator of Lua's own, which keeps its file, the
// count of its formats, whether it closes the file, and then its formats, in its upvalues.
void replaceLines(lua_State* L, int file, int own, int formats, bool closesItsFile) {
  own = lua_absindex(L, own);
  LinesBlock::make(L, formats + 1, Lines{formats, closesItsFile});
  lua_pushvalue(L, file);
  lua_setiuservalue(L, -2, 1);
  for (int i = 1; i <= formats; ++i) {
    lua_getupvalue(L, own, 3 + i);
    lua_setiuservalue(L, -2, i + 1);
  }
  lua_pushcclosure(L, nextLine, 1);
  lua_replace(L, own);
}

template <IoFunction F>
int makesAStream(lua_State* L) {
  requireFileMetatable(L);
  const int results = luaIo[F](L);
  enter(L, -results);
  return results;
}

int close(lua_State* L) {
  if (lua_isnone(L, 1))
    requireDefault(L, kDefaultOutput);
  else
    requireStream(L, 1);
  return luaIo[kClose](L);
}

template <IoFunction F, const char* Default>
int usesADefault(lua_State* L) {
  requireDefault(L, Default);
  return luaIo[F](L);
}

int lines(lua_State* L) {
  if (lua_isnone(L, 1)) lua_pushnil(L);
  const int formats = lua_gettop(L) - 1;
  // Lua's own would raise this after it opened the file, and leave the stream to a finaliser that does not
  // know it.
  constexpr int kMostFormats = 250;
  luaL_argcheck(L, formats <= kMostFormats, kMostFormats + 2, "too many arguments");
  const bool opens = !lua_isnil(L, 1);
  if (opens)
    requireFileMetatable(L);
  else
    requireDefault(L, kDefaultInput);
  const int results = luaIo[kLines](L);
  // Lua's own has put the file in the place of the name.
  if (opens) enter(L, 1);
  replaceLines(L, 1, -results, formats, opens);
  return results;
}

// With a name, opens it as Lua's own does, with `io.open`.
template <IoFunction F, const char* Mode>
int setsADefault(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return luaIo[F](L);
  if (const char* name = lua_tostring(L, 1)) {
    requireFileMetatable(L);
    lua_settop(L, 1);
    lua_pushstring(L, Mode);
    if (luaIo[kOpen](L) > 1) {
      return luaL_error(L, "cannot open file '%s' (%s)", name,
                        std::strerror(static_cast<int>(lua_tointeger(L, -1))));
    }
    enter(L, -1);
    lua_replace(L, 1);
    lua_settop(L, 1);
  } else {
    requireStream(L, 1);
  }
  return luaIo[F](L);
}

int type(lua_State* L) {
  luaL_checkany(L, 1);
  if (streamAt(L, 1)) return luaIo[kType](L);
  luaL_pushfail(L);
  return 1;
}

template <Method M>
int method(lua_State* L) {
  if (!streamAt(L, 1)) return M == kGc ? 0 : luaL_typeerror(L, 1, LUA_FILEHANDLE);
  if constexpr (M == kFileLines) {
    const int formats = lua_gettop(L) - 1;
    luaMethods[M](L);
    replaceLines(L, 1, -1, formats, false);
    return 1;
  }
  return luaMethods[M](L);
}

constexpr char kReading[] = "r";
constexpr char kWriting[] = "w";

constexpr std::array<lua_CFunction, kIoNames.size()> kIo = {makesAStream<kOpen>,
                                                            makesAStream<kPopen>,
                                                            makesAStream<kTmpfile>,
                                                            close,
                                                            usesADefault<kFlush, kDefaultOutput>,
                                                            usesADefault<kRead, kDefaultInput>,
                                                            usesADefault<kWrite, kDefaultOutput>,
                                                            lines,
                                                            setsADefault<kInput, kReading>,
                                                            setsADefault<kOutput, kWriting>,
                                                            type};

template <size_t... I>
constexpr std::array<lua_CFunction, sizeof...(I)> methods(std::index_sequence<I...>) {
  return {method<static_cast<Method>(I)>...};
}
constexpr auto kMethods = methods(std::make_index_sequence<kMethodNames.size()>());

// Puts each function named in `names` at `table` in the place of Lua's own, which goes to `own`.
template <size_t N>
void replace(lua_State* L, int table, const std::array<const char*, N>& names, size_t first, size_t end,
             std::array<lua_CFunction, N>& own, const std::array<lua_CFunction, N>& replacements) {
  table = lua_absindex(L, table);
  for (size_t i = first; i < end; ++i) {
    lua_getfield(L, table, names[i]);
    if (!own[i]) own[i] = lua_tocfunction(L, -1);
    lua_pop(L, 1);
    if (!own[i]) luaL_error(L, "io has no function %s", names[i]);
    lua_pushcfunction(L, replacements[i]);
    lua_setfield(L, table, names[i]);
  }
}

}  // namespace

void* Streams::allocate(void* data, void* block, size_t size, size_t newSize) {
  auto& self = *static_cast<Streams*>(data);
  // Lua never resizes a userdata, so any change to memory that holds a stream's block ends the stream.
  if (size == self.streamSize_ && block && !self.blocks_.empty()) {
    const auto start = reinterpret_cast<uintptr_t>(block);
    for (auto it = self.blocks_.lower_bound(start); it != self.blocks_.end() && *it < start + size;)
      it = self.blocks_.erase(it);
  }
  return self.allocator_(self.allocatorData_, block, size, newSize);
}

void* Streams::learn(void* data, void* block, size_t size, size_t newSize) {
  auto& self = *static_cast<Streams*>(data);
  if (!block && size == LUA_TUSERDATA) self.streamSize_ = newSize;
  return self.allocator_(self.allocatorData_, block, size, newSize);
}

void Streams::open(lua_State* L) {
  allocator_ = lua_getallocf(L, &allocatorData_);
  lua_setallocf(L, learn, this);
  lua_newuserdatauv(L, sizeof(luaL_Stream), 0);
  lua_setallocf(L, allocate, this);
  lua_pop(L, 1);

  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  if (lua_getfield(L, -1, LUA_IOLIBNAME) != LUA_TTABLE) luaL_error(L, "io is not loaded");
  const int io = lua_gettop(L);
  for (const char* name : {"stdin", "stdout", "stderr"}) {
    lua_getfield(L, io, name);
    enter(L, -1);
    lua_pop(L, 1);
  }
  replace(L, io, kIoNames, 0, kIoNames.size(), luaIo, kIo);
  if (luaL_getmetatable(L, LUA_FILEHANDLE) != LUA_TTABLE || lua_getfield(L, -1, "__index") != LUA_TTABLE)
    luaL_error(L, "io has no methods");
  replace(L, -1, kMethodNames, 0, kFirstMetamethod, luaMethods, kMethods);
  replace(L, -2, kMethodNames, kFirstMetamethod, kMethodNames.size(), luaMethods, kMethods);
}

}  // namespace vexa::effects
