// Plants a data race for the thread sanitizer: a closure handed to another thread writes a value,
// and this thread reads it with nothing in between that orders the two, only the destruction of an
// unrelated hand-off. The checker must report the race; it would not if every hand-off were
// ordered through one shared object. With --after-child the main thread first starts a child as Qt
// does while another thread runs, and the race is then one with a thread started after the child:
// the checker must go on after such a start.
#include "base/threading/race_annotations.h"
#include "base/threading/thread.h"

#include <QCoreApplication>
#include <QProcess>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    base::Thread thread(base::Thread::ASIO);
    QObject context;
    context.moveToThread(&thread);
    thread.start();

    if (argc > 1 && strcmp(argv[1], "--after-child") == 0)
    {
        QProcess child;
        child.start("/bin/true", QStringList());
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return 2;
        // A thread started after the child writes, and this thread reads with nothing between.
        int value = 0;
        std::atomic<bool> written { false };
        std::thread writer([&]() {
            value = 1;
            written.store(true, std::memory_order_relaxed);
        });
        while (!written.load(std::memory_order_relaxed))
            std::this_thread::yield();
        const int read = value;
        writer.join();
        thread.stop();
        printf("%d\n", read);
        return 0;
    }

    int value = 0;
    // Relaxed: it tells when the write is done without ordering it for the checker.
    std::atomic<bool> written { false };
    QMetaObject::invokeMethod(&context, base::handOff([&]() {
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
