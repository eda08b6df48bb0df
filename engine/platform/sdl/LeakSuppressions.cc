// Compiled into every executable that links the SDL platform when sanitizers are on (the
// app and the GL tests): LeakSanitizer reads its suppressions from the executable only.
// Mesa's software renderer keeps allocations for the life of the process (shader caches,
// LLVM state); they are not ours to free. The GL libraries stay mapped (RTLD_NODELETE) so
// the leak report can name them, and they are suppressed by name.
#include <dlfcn.h>

#include <initializer_list>

// GCC 12's runtime takes a dynamic TLS block that happens to start 16 bytes into a page for
// a pre-2.25 glibc block and reads a length from before it; Mesa's threads make such blocks,
// and the leak check's tracer then dies at exit ("Tracer caught signal 11") after a passing
// run. Without the interceptor the leak check still scans each thread's static TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libGLX_mesa\nleak:libGL.so\nleak:libGLX.so\nleak:"
           "libglapi\n"
           "leak:libgallium\nleak:libSDL2\nleak:libEGL\nleak:libgbm\n";
}

namespace {
[[maybe_unused]] const bool kGlLibrariesPinned = [] {
    for (const char* lib : {"libGL.so.1", "libGLX_mesa.so.0", "libglapi.so.0", "libEGL.so.1",
                            "libEGL_mesa.so.0", "libgbm.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
}();
}  // namespace
