// Linked into the programs that draw content during the build. Drawing SVG text makes fontconfig fill
// caches that it never frees; such a short-lived step does not care, and in a sanitized build the leak
// check would only ever report the library. Elsewhere this function is never called.
extern "C" int __lsan_is_turned_off() { return 1; }
