#include "scripting/debugger/Frame.h"

#include "scripting/debugger/Access.h"

namespace vexa::debugger {
namespace {

bool isNative(lua_State* thread, lua_Debug& record) {
  lua_getinfo(thread, "S", &record);
  return std::string_view(record.what) == "C";
}

void reserveSlot(lua_State* L, lua_State* thread) {
  if (!lua_checkstack(thread, 1)) lua::raise(L, "stack overflow");
}

}  // namespace

std::optional<Frame> Frame::at(lua_State* thread, int level) {
  Frame frame(thread);
  int innermost = 0;
  while (lua_getstack(thread, innermost, &frame.record_) && isNative(thread, frame.record_)) ++innermost;
  if (level < 0 || !lua_getstack(thread, innermost + level, &frame.record_)) return std::nullopt;
  return frame;
}

lua_Debug Frame::describe() const {
  lua_Debug record = record_;
  lua_getinfo(thread_, "nSl", &record);
  return record;
}

void Frame::pushFunction(lua_State* L) const {
  reserveSlot(L, thread_);
  lua_Debug record = record_;
  lua_getinfo(thread_, "f", &record);
  lua_xmove(thread_, L, 1);
}

void Frame::eachLocal(lua_State* L, const Visitor& visit) const {
  for (int index = 1; const char* name = pushLocal(L, index); ++index) {
    if (name[0] == '(') {
      lua_pop(L, 1);
    } else {
      visit(name, index);
    }
  }
}

void Frame::eachVararg(lua_State* L, const Visitor& visit) const {
  for (int index = 1; const char* name = pushLocal(L, -index); ++index) visit(name, index);
}

void Frame::eachUpvalue(lua_State* L, const Visitor& visit) const {
  pushFunction(L);
  const int function = lua_gettop(L);
  for (int index = 1; const char* name = lua_getupvalue(L, function, index); ++index) visit(name, index);
  lua_pop(L, 1);
}

void Frame::setLocal(lua_State* L, int index) const {
  reserveSlot(L, thread_);
  lua_xmove(L, thread_, 1);
  lua_setlocal(thread_, &record_, index);
}

void Frame::setUpvalue(lua_State* L, int index) const {
  pushFunction(L);
  lua_insert(L, -2);
  lua_setupvalue(L, -2, index);
  lua_pop(L, 1);
}

const char* Frame::pushLocal(lua_State* L, int index) const {
  reserveSlot(L, thread_);
  const char* name = lua_getlocal(thread_, &record_, index);
  if (name) lua_xmove(thread_, L, 1);
  return name;
}

int stack_depth(lua_State* thread) {
  // Reaching a level takes as many steps, so search by halves.
  int known = 0;
  int limit = 1;
  while (deeperThan(thread, limit)) limit *= 2;
  while (known < limit) {
    const int middle = (known + limit) / 2;
    if (deeperThan(thread, middle)) {
      known = middle + 1;
    } else {
      limit = middle;
    }
  }
  return known;
}

bool deeperThan(lua_State* thread, int depth) {
  lua_Debug record;
  return depth < 0 || lua_getstack(thread, depth, &record);
}

bool is_safe(lua_State* thread) {
  lua_Debug record;
  for (int level = 1; lua_getstack(thread, level, &record); ++level) {
    if (isNative(thread, record)) return false;
  }
  return true;
}

}  // namespace vexa::debugger
