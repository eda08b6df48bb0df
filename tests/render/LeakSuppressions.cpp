// Mesa's leak suppressions come with engine_platform_sdl now (LeakSuppressions.cc, compiled
// into each sanitized executable that links it). This file stays, empty, for test programs
// that still include it by path.
