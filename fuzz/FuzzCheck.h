#pragma once

// A promise of the code under fuzzing that failed: said on standard error, then an abort
// that the fuzzer records with its input.
#include <cstdio>
#include <cstdlib>

inline void Check(bool bOk, const char* what)
{
    if (!bOk) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}
