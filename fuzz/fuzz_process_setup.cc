// Linked into every fuzz target (libFuzzer looks these hooks up by name, so they cannot come from a
// library that nothing else pulls in).
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// The product's failed CHECKs end in a breakpoint trap. The sanitizer reports it as a deadly signal
// only when told to, and only then does libFuzzer save the input that tripped it.
extern "C" const char* __asan_default_options()
{
    return "handle_sigtrap=1";
}

namespace {

// libFuzzer discards the standard error stream of the code under test (-close_fd_mask=2), where
// every bad input logs its errors; the FATAL line of a failed check must stay in the run's log.
// Standard error is replaced by a stream that passes on only those lines, to a copy of the
// original descriptor taken before libFuzzer closes it.
struct FatalLineFilter
{
    int fd = -1;
    std::string line;
};

ssize_t writeFiltered(void* cookie, const char* data, size_t size)
{
    auto* filter = static_cast<FatalLineFilter*>(cookie);
    for (size_t i = 0; i < size; ++i)
    {
        filter->line += data[i];
        if (data[i] != '\n')
            continue;
        // The severity may be printed in quotes.
        if (filter->line.rfind("FATAL", 0) == 0 || filter->line.rfind("\"FATAL\"", 0) == 0)
        {
            if (::write(filter->fd, filter->line.data(), filter->line.size()) < 0)
                break;
        }
        filter->line.clear();
    }
    return static_cast<ssize_t>(size);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    static FatalLineFilter filter;
    filter.fd = ::dup(STDERR_FILENO);
    if (filter.fd < 0)
        return 0;
    cookie_io_functions_t functions;
    memset(&functions, 0, sizeof(functions));
    functions.write = writeFiltered;
    if (FILE* stream = fopencookie(&filter, "w", functions))
    {
        setvbuf(stream, nullptr, _IONBF, 0);
        stderr = stream;
    }
    return 0;
}
