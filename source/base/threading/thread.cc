#include "base/threading/thread.h"

#include "base/crash_handler.h"
#include "base/logging.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base
{

Thread::Thread(EventDispatcher dispatcher, QObject* parent) : QThread(parent)
{
    if (dispatcher == ASIO)
        setEventDispatcher(new AsioEventDispatcher());
}

Thread::~Thread()
{
    stop();
}

bool Thread::stop()
{
    quit();
    return wait();
}

void Thread::run()
{
    // The process's alternate signal stack serves only the main thread.
    void* crash_stack = allocateThreadCrashStack();
    if (!crash_stack)
        LOG(WARNING) << "allocateThreadCrashStack failed";

    emit sig_beforeRunning();
    exec();
    emit sig_afterRunning();

    releaseThreadCrashStack(crash_stack);
}

} // namespace base
