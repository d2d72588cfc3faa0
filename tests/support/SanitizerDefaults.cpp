// Sanitizer settings of every test program, defined here once. LeakSanitizer's end-of-run scan walks
// the thread-local blocks handed out through __tls_get_addr; those of GL driver libraries that were
// loaded and unloaded again are gone by then and crash the scan, so the sanitizer leaves that function
// alone. The JVM uses SIGSEGV for its own null checks, so in the programs that start one the sanitizer
// leaves that signal to it, and the JVM's own allocations are no leaks of ours.
#ifdef __SANITIZE_ADDRESS__
extern "C" __attribute__((used)) const char* __asan_default_options() {
#ifdef VEIL_TEST_JAR
    return "intercept_tls_get_addr=0:handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
#else
    return "intercept_tls_get_addr=0";
#endif
}
#endif
