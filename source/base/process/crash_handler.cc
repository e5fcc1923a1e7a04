#include "base/process/crash_handler.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace base {

namespace {

constexpr size_t kAltStackSize = 65536;
constexpr int kFatalSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGSYS };
constexpr size_t kReportBufferSize = 512;

alignas(16) char g_alt_stack[kAltStackSize];
std::atomic<int> g_crash_log_fd { -1 };
std::atomic<char> g_in_handler { 0 };

const char* signalName(int signal_number)
{
    switch (signal_number)
    {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGILL: return "SIGILL";
        case SIGFPE: return "SIGFPE";
        case SIGABRT: return "SIGABRT";
        case SIGSYS: return "SIGSYS";
        default: return "UNKNOWN";
    }
}

// Appends into a fixed buffer and cuts whatever does not fit; no heap, no locks.
class ReportWriter
{
public:
    ReportWriter(char* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {}

    void text(const char* text)
    {
        while (*text)
            put(*text++);
    }

    void signedDecimal(int64_t value)
    {
        if (value < 0)
            put('-');
        // The magnitude of the most negative value does not fit its type; the unsigned one does.
        decimal(value < 0 ? uint64_t { 0 } - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
    }

    void decimal(uint64_t value)
    {
        char digits[20];
        int count = 0;
        do
        {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0)
            put(digits[--count]);
    }

    void hex16(uint64_t value)
    {
        static const char kDigits[] = "0123456789ABCDEF";
        for (int shift = 60; shift >= 0; shift -= 4)
            put(kDigits[(value >> shift) & 0xF]);
    }

    size_t finish()
    {
        buffer_[length_] = '\0';
        return length_;
    }

private:
    void put(char c)
    {
        if (length_ + 1 < capacity_)
            buffer_[length_++] = c;
    }

    char* buffer_;
    size_t capacity_;
    size_t length_ = 0;
};

void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void crashHandler(int signal_number, siginfo_t* info, void* /* context */)
{
    char expected = 0;
    if (g_in_handler.compare_exchange_strong(expected, 1))
    {
        char report[kReportBufferSize];
        const size_t length = formatCrashReport(report, sizeof(report), signal_number, info);
        const int log_fd = g_crash_log_fd.load();
        if (log_fd != -1)
            writeAll(log_fd, report, length);
        writeAll(STDERR_FILENO, report, length);
    }

    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

// An exception that nothing catches ends the process through abort(), whose SIGABRT the service's
// own signal handling takes over from the crash handler: without this line the log would not say
// why the process ended.
[[noreturn]] void terminateHandler()
{
    char report[kReportBufferSize];
    ReportWriter writer(report, sizeof(report));
    writer.text("Uncaught exception");
    if (const std::exception_ptr current = std::current_exception())
    {
        try
        {
            std::rethrow_exception(current);
        }
        catch (const std::exception& error)
        {
            writer.text(": ");
            writer.text(error.what());
        }
        catch (...)
        {
            writer.text(" of a type that is not std::exception");
        }
    }
    writer.text("; the process ends\n");
    const size_t length = writer.finish();
    const int log_fd = g_crash_log_fd.load();
    if (log_fd != -1)
        writeAll(log_fd, report, length);
    writeAll(STDERR_FILENO, report, length);
    abort();
}

} // namespace

size_t formatCrashReport(char* buffer, size_t capacity, int signal_number, const siginfo_t* info)
{
    ReportWriter writer(buffer, capacity);
    writer.text("=========================== CRASH REPORT ===========================\n");
    writer.text("  Signal     : ");
    writer.text(signalName(signal_number));
    writer.text(" (");
    writer.signedDecimal(signal_number);
    writer.text(")\n");
    const int code = info ? info->si_code : 0;
    writer.text("  Code       : ");
    writer.signedDecimal(code);
    writer.text("\n");
    if (info && code <= 0)
    {
        // Sent by a process (kill, tgkill, sigqueue; abort() sends it to itself): the fields
        // are the sender's, and there is no fault address.
        writer.text("  Sender pid : ");
        writer.signedDecimal(info->si_pid);
        writer.text("\n  Sender uid : ");
        writer.decimal(info->si_uid);
        writer.text("\n\n");
        return writer.finish();
    }
    writer.text("  Address    : 0x");
    writer.hex16(reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr));
    writer.text("\n\n");
    return writer.finish();
}

void installCrashHandler(const QString& /* prefix */)
{
    stack_t stack;
    memset(&stack, 0, sizeof(stack));
    stack.ss_sp = g_alt_stack;
    stack.ss_size = kAltStackSize;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_sigaction = crashHandler;
    action.sa_flags = SA_ONSTACK | SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int signal_number : kFatalSignals)
        sigaddset(&action.sa_mask, signal_number);

    for (int signal_number : kFatalSignals)
        sigaction(signal_number, &action, nullptr);

    std::set_terminate(terminateHandler);
}

void setCrashLogHandle(int64_t handle)
{
    g_crash_log_fd.store(static_cast<int>(handle));
}

void* allocateThreadCrashStack()
{
    void* memory = malloc(kAltStackSize);
    if (!memory)
        return nullptr;

    stack_t stack;
    memset(&stack, 0, sizeof(stack));
    stack.ss_sp = memory;
    stack.ss_size = kAltStackSize;
    if (sigaltstack(&stack, nullptr) != 0)
    {
        free(memory);
        return nullptr;
    }
    return memory;
}

void releaseThreadCrashStack(void* memory)
{
    if (!memory)
        return;

    stack_t stack;
    memset(&stack, 0, sizeof(stack));
    stack.ss_flags = SS_DISABLE;
    sigaltstack(&stack, nullptr);
    free(memory);
}

void debugPrint(const char* /* text */)
{
    // No debugger output channel on this platform.
}

void debugBreak()
{
#if defined(__x86_64__) || defined(__i386__)
    __asm__ volatile("int3");
#else
    raise(SIGTRAP);
#endif
}

} // namespace base
