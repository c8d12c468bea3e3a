// Linked into every program of the fuzz build: what LeakSanitizer finds
// inside system libraries that keep their caches to the end (the font
// configuration cairo loads for page output) is not the program's leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// Quietly: the programs' own standard error is checked by some tests.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
