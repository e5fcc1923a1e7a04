// Plants a data race for the thread sanitizer: a closure handed to another thread writes a value,
// and this thread reads it with nothing in between that orders the two, only the destruction of an
// unrelated hand-off. The checker must report the race; it would not if every hand-off were
// ordered through one shared object.
#include "base/threading/race_annotations.h"
#include "base/threading/thread.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    base::Thread thread(base::Thread::ASIO);
    QObject context;
    context.moveToThread(&thread);
    thread.start();

    int value = 0;
    // Relaxed: it tells when the write is done without ordering it for the checker.
    std::atomic<bool> written { false };
    QMetaObject::invokeMethod(
        &context,
        base::handOff([&]() {
            value = 1;
            written.store(true, std::memory_order_relaxed);
        }),
        Qt::QueuedConnection);
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();

    {
        auto unrelated = base::handOff([]() {});
        static_cast<void>(unrelated);
    }
    const int read = value;

    thread.stop();
    printf("%d\n", read);
    return 0;
}
