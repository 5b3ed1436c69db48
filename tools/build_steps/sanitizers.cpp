// Linked into the programs that draw content during the build, whose only threads and allocations that
// matter are those of librsvg, glib and fontconfig. In a sanitized build the checks would only ever report
// those libraries: fontconfig fills caches that it never frees, which such a short-lived step does not mind,
// and the thread checker cannot see the libraries' own locks and atomics. Elsewhere these are never called.
extern "C" int __lsan_is_turned_off() { return 1; }
extern "C" const char* __tsan_default_options() { return "report_bugs=0"; }
