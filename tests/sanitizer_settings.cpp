// Part of every test program that is built with the sanitizers.

// Libraries stay loaded. What a graphics driver holds in its globals would otherwise look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// Fontconfig, which the baker reaches through librsvg, never frees the configuration that it has read.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
