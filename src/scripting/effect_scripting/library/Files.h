#pragma once

#include <cstdint>
#include <set>

#include <lua.hpp>

namespace vexa::effects {

// The blocks of the streams that `io` made in one state, which its functions take for files. Lua's own `io`
// knows a file by its metatable, which a script can give any userdata, and trusts the registry's default
// files and the upvalues of its lines iterators, which a script can replace. A block is known from the moment
// that `io` makes it until the state's allocator frees it, whatever a script does to its metatable, so its
// address cannot come to stand for another block.
class Streams {
 public:
  Streams() = default;
  Streams(const Streams&) = delete;
  Streams& operator=(const Streams&) = delete;

  // Puts the functions of `io` and the methods of its files in `L` in front of Lua's own. The state must not
  // outlive this.
  void open(lua_State* L);

 private:
  static void* allocate(void* data, void* block, size_t size, size_t newSize);
  static void* learn(void* data, void* block, size_t size, size_t newSize);

  lua_Alloc allocator_ = nullptr;
  void* allocatorData_ = nullptr;
  // The size of the memory that Lua allocates for a stream's block, which is the same for every stream.
  size_t streamSize_ = 0;
  std::set<uintptr_t> blocks_;

  friend struct StreamsAccess;
};

}  // namespace vexa::effects
