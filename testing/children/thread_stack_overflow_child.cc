// Overflows the stack of a Thread: with the thread's own alternate signal stack the crash report
// still reaches the standard error stream before the process dies of SIGSEGV.
#include "base/process/crash_handler.h"
#include "base/threading/thread.h"

#include <QCoreApplication>

namespace {

[[gnu::noinline]] int overflow(int depth)
{
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth < 0) // Never: keeps the recursion from looking endless to the compiler.
        return 0;
    return overflow(depth + 1) + frame[0];
}

} // namespace

int main(int argc, char** argv)
{
    base::installCrashHandler("thread_stack_overflow_child");
    QCoreApplication application(argc, argv);

    base::Thread thread(base::Thread::ASIO);
    QObject::connect(
        &thread, &base::Thread::sig_beforeRunning, &thread, [argc]() { overflow(argc); },
        Qt::DirectConnection);
    thread.start();
    thread.wait();
    return 0;
}
