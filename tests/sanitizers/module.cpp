// A library with a variable of its own in each thread, which a thread's first use of gives a block on the
// heap.
thread_local int uses;

extern "C" int use() {
  return ++uses;
}
