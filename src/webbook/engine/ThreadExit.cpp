// The library's scratch buffers are thread_local. A module in a web page has one thread, which
// never ends while the page lives, and wasi-libc has no thread-exit registry: nothing needs to run
// when it ends.
extern "C" int __cxa_thread_atexit(void (*)(void*), void*, void*) {
  return 0;
}
