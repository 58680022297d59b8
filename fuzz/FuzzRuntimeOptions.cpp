// Sanitizer settings every fuzz target starts with (the environment can still override them).
// A fuzz input is small and short-lived: a quarantine of 16 MiB holds thousands of freed inputs' blocks,
// enough to catch a use after free within one execution, and the default 256 MiB only makes every
// allocation touch fresh pages. An undefined behaviour ends the run, so that libFuzzer keeps the input.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}
