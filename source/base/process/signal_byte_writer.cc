#include "base/process/signal_byte_writer.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "base/threading/race_annotations.h"

#if defined(TELVO_THREAD_SANITIZER)
#define TELVO_UNCHECKED __attribute__((no_sanitize("thread")))
#else
#define TELVO_UNCHECKED
#endif

namespace base {

namespace {

using SigactionFunction = int (*)(int, const struct sigaction*, struct sigaction*);
using WriteFunction = ssize_t (*)(int, const void*, size_t);

// Read by the handler with a builtin rather than std::atomic, whose member functions the checker
// would instrument even when called from an unchecked handler.
int g_descriptor = -1;
WriteFunction g_write = &::write;

#if defined(TELVO_THREAD_SANITIZER)
template <typename Function> Function libcFunction(const char* name)
{
    void* libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    return libc ? reinterpret_cast<Function>(dlsym(libc, name)) : nullptr;
}
#endif

SigactionFunction sigactionFunction()
{
#if defined(TELVO_THREAD_SANITIZER)
    static const SigactionFunction libc_sigaction = libcFunction<SigactionFunction>("sigaction");
    static const WriteFunction libc_write = libcFunction<WriteFunction>("write");
    if (libc_sigaction && libc_write)
    {
        g_write = libc_write;
        return libc_sigaction;
    }
#endif
    return &::sigaction;
}

} // namespace

// static
void SignalByteWriter::setDescriptor(int fd)
{
    __atomic_store_n(&g_descriptor, fd, __ATOMIC_RELEASE);
}

// static
bool SignalByteWriter::install(int signal)
{
    const SigactionFunction install_action = sigactionFunction();
    struct sigaction action = {};
    action.sa_handler = &SignalByteWriter::handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return install_action(signal, &action, nullptr) == 0;
}

// static
TELVO_UNCHECKED void SignalByteWriter::handler(int signal)
{
    const int fd = __atomic_load_n(&g_descriptor, __ATOMIC_ACQUIRE);
    if (fd == -1)
        return;

    const int saved_errno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full descriptor drops the byte: the signals already queued are still read.
    while (g_write(fd, &byte, 1) < 0 && errno == EINTR)
    {
    }
    errno = saved_errno;
}

} // namespace base
