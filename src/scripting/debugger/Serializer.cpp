#include "scripting/debugger/Serializer.h"

#include <deque>

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Literals.h"
#include "scripting/debugger/SortedEntries.h"

namespace vexa::debugger {
namespace {

constexpr const char* kPlaceholder = "function() --[[..skipped..]] end";
constexpr int kSlotsPerLevel = 12;
constexpr int kDeepestLine = 180;

// The compiler has 255 registers for an expression. Each open constructor takes a few, and one more for each
// list item of its current batch.
constexpr int kRegisterBudget = 180;
constexpr int kRegistersPerTable = 3;
constexpr int kListBatch = 50;

bool isObject(lua_State* L, int index) {
  return lua_istable(L, index) || lua_isfunction(L, index);
}

bool isNameKey(lua_State* L, int index) {
  return lua_type(L, index) == LUA_TSTRING && isName(lua::checkText(L, index));
}

// Anything but a table.
std::string leaf(lua_State* L, int index, const SerializerOptions& options) {
  switch (lua_type(L, index)) {
    case LUA_TNIL: return "nil";
    case LUA_TBOOLEAN: return lua_toboolean(L, index) ? "true" : "false";
    case LUA_TNUMBER: return numberLiteral(L, index);
    case LUA_TSTRING: return debugger::quoted(lua::checkText(L, index));
    case LUA_TFUNCTION:
      return options.nocode || lua_iscfunction(L, index) ? kPlaceholder : codeLiteral(L, index);
    default: return debugger::quoted(safeText(L, index));
  }
}

class LineWriter {
 public:
  LineWriter(lua_State* L, const SerializerOptions& options) : L(L), options_(options) {
    lua_newtable(L);
    seen_ = lua_gettop(L);
  }

  std::string write(int value, int level) {
    luaL_checkstack(L, kSlotsPerLevel, "value too deep");
    const lua::StackGuard guard(L);
    std::string text;
    if (!lua_istable(L, value)) {
      text = leaf(L, value, options_);
    } else if (level > options_.maxlevel || level > kDeepestLine) {
      text = "{}";
    } else if (lua::addToSet(L, seen_, value)) {
      text = constructor(value, level);
    } else {
      return "nil --[[ref]]";
    }
    const bool hasIdentity = isObject(L, value) || lua_isuserdata(L, value) || lua_isthread(L, value);
    if (hasIdentity && level <= options_.comment) text += trailingComment(lua::toText(L, value));
    return text;
  }

 private:
  std::string constructor(int table, int level) {
    const SortedEntries entries(L, table, !options_.sparse);
    const int key = lua_gettop(L) + 1;
    std::string text = "{";
    for (lua_Integer position = 0; position < entries.size(); ++position, lua_pop(L, 2)) {
      entries.push(position);
      if (position > 0) text += ", ";
      if (isNameKey(L, key)) {
        text += fmt::format("{} = ", lua::checkText(L, key));
      } else if (!entries.inList(position)) {
        text += fmt::format("[{}] = ", write(key, level + 1));
      }
      text += write(key + 1, level + 1);
    }
    return text + "}";
  }

  lua_State* L;
  const SerializerOptions& options_;
  int seen_;
};

// Writes each object once, where it is first met, and links its other places to that one afterwards. Objects
// that cannot be written in place (keys, and those nested too deep to compile) go to the side list `__`.
class DumpWriter {
 public:
  DumpWriter(lua_State* L, const SerializerOptions& options) : L(L), options_(options) {
    lua_newtable(L);
    paths_ = lua_gettop(L);
  }

  std::string chunk(int value) {
    auto text = fmt::format("do local _={};", define(value, "_", 1, 0));
    if (!aside_.empty()) text += "local __={};";
    for (; !aside_.empty(); aside_.pop_front(), lua_pop(L, 1)) {
      const auto& [object, path, level] = aside_.front();
      object.push(L);
      text += fmt::format("{}={};", path, define(lua_gettop(L), path, level, 0));
    }
    return text + links_ + "return _;end";
  }

 private:
  struct Aside {
    lua::Reference object;
    std::string path;
    int level;
  };

  std::string define(int value, const std::string& path, int level, int registers) {
    luaL_checkstack(L, kSlotsPerLevel, "value too deep");
    if (lua_istable(L, value) && level > options_.maxlevel) return "{}";
    if (isObject(L, value)) remember(value, path);
    if (!lua_istable(L, value)) return leaf(L, value, options_);

    const lua::StackGuard guard(L);
    const SortedEntries entries(L, value, !options_.sparse);
    std::string text = "{";
    for (lua_Integer position = 0; position < entries.size(); ++position, lua_pop(L, 2)) {
      entries.push(position);
      const bool inList = entries.inList(position);
      const int pending = static_cast<int>(inList ? position % kListBatch : 0);
      const auto item = entry(path, inList, level + 1, registers + kRegistersPerTable + pending);
      if (!item.empty() && text.size() > 1) text += ',';
      text += item;
    }
    return text + "}";
  }

  // The key and the value on top of the stack as a constructor's item; empty when a link stands for it.
  std::string entry(const std::string& tablePath, bool inList, int level, int registers) {
    const int value = lua_gettop(L);
    const int key = value - 1;
    const bool named = isNameKey(L, key);
    const auto field = named ? std::string(lua::checkText(L, key)) : fmt::format("[{}]", refer(key, level));
    const auto path = tablePath + (named ? "." : "") + field;

    if (isObject(L, key) || (isObject(L, value) && (pathOf(value) || registers > kRegisterBudget))) {
      links_ += fmt::format("{}={};", path, refer(value, level));
      return inList ? "nil" : "";
    }
    return (inList ? "" : field + "=") + define(value, path, level, registers);
  }

  // An expression for the value that holds once everything is defined.
  std::string refer(int value, int level) {
    if (!isObject(L, value)) return leaf(L, value, options_);
    if (const auto path = pathOf(value)) return *path;
    const auto path = fmt::format("__[{}]", ++asideCount_);
    remember(value, path);
    aside_.push_back({lua::Reference(L, value), path, level});
    return path;
  }

  void remember(int object, const std::string& path) {
    lua_pushvalue(L, object);
    lua::pushText(L, path);
    lua_rawset(L, paths_);
  }

  std::optional<std::string> pathOf(int object) {
    const lua::StackGuard guard(L);
    lua_pushvalue(L, object);
    lua_rawget(L, paths_);
    return optionalText(L, -1);
  }

  lua_State* L;
  const SerializerOptions& options_;
  int paths_;
  std::deque<Aside> aside_;
  int asideCount_ = 0;
  std::string links_;
};

}  // namespace

SerializerOptions SerializerOptions::read(lua_State* L, int index) {
  SerializerOptions options;
  if (!lua_istable(L, index)) return options;
  const lua::StackGuard guard(L);
  index = lua_absindex(L, index);
  if (lua_getfield(L, index, "nocode") != LUA_TNIL) options.nocode = lua_toboolean(L, -1);
  if (lua_getfield(L, index, "sparse") != LUA_TNIL) options.sparse = lua_toboolean(L, -1);
  if (lua_getfield(L, index, "maxlevel") == LUA_TNUMBER) options.maxlevel = lua_tonumber(L, -1);
  if (lua_getfield(L, index, "comment") == LUA_TNUMBER) {
    options.comment = lua_tonumber(L, -1);
  } else if (lua_toboolean(L, -1)) {
    options.comment = kDeepestLine;
  }
  return options;
}

std::string line(lua_State* L, int index, const SerializerOptions& options) {
  const lua::StackGuard guard(L);
  index = lua_absindex(L, index);
  return LineWriter(L, options).write(index, 1);
}

std::string dump(lua_State* L, int index, const SerializerOptions& options) {
  const lua::StackGuard guard(L);
  index = lua_absindex(L, index);
  return DumpWriter(L, options).chunk(index);
}

}  // namespace vexa::debugger
