// Sanitizer settings of every test program, defined here once. LeakSanitizer's end-of-run scan walks
// the thread-local blocks handed out through __tls_get_addr; those of GL driver libraries that were
// loaded and unloaded again are gone by then and crash the scan, so the sanitizer leaves that function
// alone. The JVM uses SIGSEGV for its own null checks, so in the programs that start one the sanitizer
// leaves that signal to it, and the JVM's own allocations are no leaks of ours.
//
// Under either sanitizer the software GL driver (llvmpipe) draws on the calling thread (same pixels):
// LeakSanitizer's scan can crash on the driver's worker threads, and ThreadSanitizer cannot see how
// they hand work to each other, so it reports races inside the driver that hide any of ours. The
// driver reads the setting when the first GL context is made, long after this runs; a value set
// outside stays.
#include <cstdlib>

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
namespace {
[[maybe_unused]] const bool driverOnTheCallingThread = [] { return setenv("LP_NUM_THREADS", "0", 0) == 0; }();
} // namespace
#endif

// The settings kill test forks a child that writes (on its own threads) until it is killed; the
// sanitizer would end such a child at its first thread.
#ifdef __SANITIZE_THREAD__
extern "C" __attribute__((used)) const char* __tsan_default_options() {
    return "die_after_fork=0";
}
#endif

#ifdef __SANITIZE_ADDRESS__
extern "C" __attribute__((used)) const char* __asan_default_options() {
#ifdef VEIL_TEST_JAR
    return "intercept_tls_get_addr=0:handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
#else
    return "intercept_tls_get_addr=0";
#endif
}
#endif
