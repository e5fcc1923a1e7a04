// Hands a value of this program's own type through a queued signal to another thread, which takes
// the event at the first moment it can: inside a closure that was already running when the signal
// was emitted, so nothing the event loop annotates comes between the emission and the slot. The
// copy of the argument that Qt makes for the queue must not be reported. With "--plant" the slot
// also writes a value that this thread then reads with nothing ordering the two: that race must
// still be reported.
#include "base/threading/race_annotations.h"
#include "base/threading/thread.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

enum class Kind
{
    NONE,
    SOME
};

class Emitter : public QObject
{
    Q_OBJECT

signals:
    void kindChanged(Kind kind);
};

// Relaxed throughout: these tell a thread when to go on without ordering anything for the checker.
void waitFor(const std::atomic<bool>& flag)
{
    while (!flag.load(std::memory_order_relaxed))
        std::this_thread::yield();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const bool plant = application.arguments().contains("--plant");
    base::Thread thread(base::Thread::ASIO);
    QObject context;
    context.moveToThread(&thread);
    thread.start();

    Emitter emitter;
    std::atomic<int> seen { -1 };
    std::atomic<bool> delivered { false };
    int planted = 0;
    QObject::connect(
        &emitter, &Emitter::kindChanged, &context,
        [&](Kind kind) {
            seen.store(static_cast<int>(kind), std::memory_order_relaxed);
            if (plant)
                planted = 1;
            delivered.store(true, std::memory_order_relaxed);
        },
        Qt::QueuedConnection);

    std::atomic<bool> running { false };
    std::atomic<bool> emitted { false };
    QMetaObject::invokeMethod(&context, base::handOff([&]() {
        running.store(true, std::memory_order_relaxed);
        waitFor(emitted);
        QCoreApplication::sendPostedEvents(&context);
    }),
                              Qt::QueuedConnection);
    waitFor(running);
    emit emitter.kindChanged(Kind::SOME);
    emitted.store(true, std::memory_order_relaxed);
    waitFor(delivered);
    const int read = planted;

    thread.stop();
    printf("%d %d\n", seen.load(), read);
    return 0;
}

#include "queued_signal_child.moc"
