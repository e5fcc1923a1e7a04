#include "fuzz/fuzz_support.h"

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <string>

namespace fuzz {

void fail(const char* what)
{
    // The sanitizers' report stream stays open when libFuzzer discards the standard error stream.
    __sanitizer_report_error_summary((std::string("FUZZ PROPERTY BROKEN: ") + what).c_str());
    std::abort();
}

} // namespace fuzz
