// Sanitizer settings of every test program. LeakSanitizer's end-of-run scan walks the thread-local
// blocks handed out through __tls_get_addr; those of GL driver libraries that were loaded and unloaded
// again are gone by then and crash the scan, so the sanitizer leaves that function alone.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
