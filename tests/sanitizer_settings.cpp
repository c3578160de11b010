// Part of every test program that is built with the sanitizers.

// Libraries stay loaded. What a graphics driver holds in its globals would otherwise look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// Fontconfig, which the baker reaches through librsvg, never frees the configuration that it has read.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

// GCC 12's leak check now and then crashes at exit ("Tracer caught signal 11", after a test that passed) on a
// range of dynamic TLS that its interception of __tls_get_addr has noted wrongly; which test it hits depends
// on the layout of the program. Without the interception it reads no such ranges, which could only make it
// report more leaks, and it reports none.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
