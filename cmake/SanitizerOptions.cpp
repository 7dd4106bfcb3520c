// Linked into each program of the sanitized build: the app's, the tests', and those that scripts start.

// GCC 12's LeakSanitizer takes a dynamic TLS block that begins 16 bytes into a page for the kind an old glibc
// made, whose header held its range, and scans the garbage it reads there: at exit it may crash. Where such a
// block lands depends on the heap (libjpeg's, loaded by Qt's jpeg plugin, does on some machines). Without the
// interception of __tls_get_addr, the blocks are scanned as the heap memory they are, on every machine alike.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
