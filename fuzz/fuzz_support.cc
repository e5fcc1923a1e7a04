#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void fail(const char* what)
{
    std::fprintf(stderr, "FUZZ PROPERTY BROKEN: %s\n", what);
    std::abort();
}

} // namespace fuzz
