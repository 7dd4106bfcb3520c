#pragma once

#include <vector>

#include <lua.hpp>

namespace vexa::debugger {

// A table's entries in the order they are written: its list, then the other keys sorted (numbers, texts, the
// rest). They are copied to two tables that the constructor pushes, so the original may change meanwhile.
class SortedEntries {
 public:
  // With `holes` the list goes on past missing values, unless that would make it mostly holes.
  SortedEntries(lua_State* L, int table, bool holes);

  lua_Integer size() const { return listSize_ + std::ssize(others_); }
  bool inList(lua_Integer position) const { return position < listSize_; }
  // Pushes the key and the value. Positions count from 0.
  void push(lua_Integer position) const;

 private:
  lua_State* L;
  int copy_;
  int keys_;
  lua_Integer listSize_ = 0;
  std::vector<lua_Integer> others_;  // Indexes into the table at `keys_`.
};

}  // namespace vexa::debugger
