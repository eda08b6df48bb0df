// The pixel test draws through the system GL libraries; their process-lifetime allocations
// are suppressed the same way as in the renderer's tests.
#include "tests/render/LeakSuppressions.cpp"
