#include "base/threading/thread.h"

#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/threading_test_support.h"
#include "testing/core_application.h"

#include <QPointer>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <signal.h>
#include <thread>

namespace base {

namespace {

struct LoopObservation
{
    std::atomic<bool> before_on_thread { false };
    std::atomic<int> loop_level_before { -1 };
    std::atomic<bool> after_on_thread { false };
    std::atomic<bool> alt_stack_enabled { false };
    std::atomic<void*> alt_stack { nullptr };
};

void observe(Thread& thread, LoopObservation& observation)
{
    QObject::connect(
        &thread, &Thread::sig_beforeRunning, &thread,
        [&]() {
            observation.before_on_thread = QThread::currentThread() == &thread;
            observation.loop_level_before = thread.loopLevel();
            stack_t stack;
            if (sigaltstack(nullptr, &stack) == 0)
            {
                observation.alt_stack_enabled = (stack.ss_flags & SS_DISABLE) == 0;
                observation.alt_stack = stack.ss_sp;
            }
        },
        Qt::DirectConnection);
    QObject::connect(
        &thread, &Thread::sig_afterRunning, &thread,
        [&]() { observation.after_on_thread = QThread::currentThread() == &thread; }, Qt::DirectConnection);
}

TEST(ThreadTest, InstallsTheChosenDispatcher)
{
    for (const auto kind : { Thread::ASIO, Thread::QT })
    {
        SCOPED_TRACE(kind);
        TestThread thread(kind);
        QAbstractEventDispatcher* dispatcher =
            thread.call([]() { return QAbstractEventDispatcher::instance(); });

        ASSERT_NE(dispatcher, nullptr);
        EXPECT_EQ(qobject_cast<AsioEventDispatcher*>(dispatcher) != nullptr, kind == Thread::ASIO);
        EXPECT_TRUE(thread.thread().stop());
        EXPECT_TRUE(thread.thread().isFinished());
    }
}

TEST(ThreadTest, ThreadThatNeverRanDestroysItsDispatcher)
{
    test::ensureCoreApplication();
    QPointer<QAbstractEventDispatcher> dispatcher;
    {
        Thread thread(Thread::ASIO);
        dispatcher = thread.eventDispatcher();
        ASSERT_NE(dispatcher, nullptr);
    }
    EXPECT_TRUE(dispatcher.isNull());
}

// A library's per-thread object, freed by the C library once the thread's function has returned,
// as GoogleTest's and OpenSSL's are; it takes its time, so that a caller which went on too early
// finds it alive.
struct SlowPerThreadObject
{
    std::atomic<bool>* destroyed = nullptr;
    ~SlowPerThreadObject()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (destroyed)
            *destroyed = true;
    }
};

thread_local SlowPerThreadObject slow_per_thread_object;

TEST(ThreadTest, StopReturnsOnlyOnceTheThreadsLocalObjectsAreGone)
{
    test::ensureCoreApplication();
    for (const Thread::EventDispatcher dispatcher : { Thread::ASIO, Thread::QT })
    {
        SCOPED_TRACE(dispatcher);
        std::atomic<bool> destroyed { false };
        Thread thread(dispatcher);
        QObject::connect(
            &thread, &Thread::sig_beforeRunning, &thread,
            [&]() { slow_per_thread_object.destroyed = &destroyed; }, Qt::DirectConnection);
        thread.start();
        ASSERT_TRUE(thread.stop());
        EXPECT_TRUE(destroyed.load());
        // Stopped again, as its destructor does, it has nothing left to wait for.
        EXPECT_TRUE(thread.stop());
    }
}

TEST(ThreadTest, AnnouncesItsLoopAndHasItsOwnSignalStack)
{
    test::ensureCoreApplication();
    LoopObservation first;
    LoopObservation second;
    {
        Thread thread_a(Thread::ASIO);
        Thread thread_b(Thread::ASIO);
        observe(thread_a, first);
        observe(thread_b, second);
        thread_a.start();
        thread_b.start();
        // Both run at once before either ends: a thread that ended first would hand its freed
        // signal stack to the other one.
        for (int i = 0; i < 6000 && !(first.before_on_thread && second.before_on_thread); ++i)
            QThread::msleep(10);
        // The destructors stop and join.
    }

    for (const LoopObservation* observation : { &first, &second })
    {
        EXPECT_TRUE(observation->before_on_thread.load());
        EXPECT_EQ(observation->loop_level_before.load(), 0) << "announced after the loop had started";
        EXPECT_TRUE(observation->after_on_thread.load());
        EXPECT_TRUE(observation->alt_stack_enabled.load());
    }
    EXPECT_NE(first.alt_stack.load(), second.alt_stack.load());
}

TEST(ThreadTest, StackOverflowOnThreadProducesCrashReport)
{
    QProcess child;
    child.start(TELVO_TEST_CHILDREN_DIR "/thread_stack_overflow_child", QStringList());
    ASSERT_TRUE(child.waitForFinished(30000)) << "thread_stack_overflow_child did not finish";
    const QString output = QString::fromUtf8(child.readAllStandardError());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(output.contains("CRASH REPORT")) << output.toStdString();
    EXPECT_TRUE(output.contains("SIGSEGV")) << output.toStdString();
}

} // namespace

} // namespace base
