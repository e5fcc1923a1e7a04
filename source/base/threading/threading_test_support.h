#ifndef BASE_THREADING_THREADING_TEST_SUPPORT_H
#define BASE_THREADING_THREADING_TEST_SUPPORT_H

#include <QObject>
#include <QThread>

#include <chrono>
#include <memory>
#include <type_traits>

#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/thread.h"
#include "testing/core_application.h"

namespace base
{

// A running Thread with an object living on it, so that a test can run code there.
class TestThread
{
public:
    explicit TestThread(Thread::EventDispatcher dispatcher = Thread::ASIO)
        : thread_(std::make_unique<Thread>(dispatcher))
    {
        test::ensureCoreApplication();
        context_ = new QObject();
        context_->moveToThread(thread_.get());
        thread_->start();
    }

    ~TestThread()
    {
        if (thread_->isRunning())
            call([this]() { delete context_; });
        else
            delete context_;
        thread_->stop();
    }

    // Runs |function| on the thread and returns its result.
    template <typename Function> auto call(Function function) -> std::invoke_result_t<Function>
    {
        using Result = std::invoke_result_t<Function>;
        if constexpr (std::is_void_v<Result>)
        {
            QMetaObject::invokeMethod(context_, function, Qt::BlockingQueuedConnection);
        }
        else
        {
            Result result {};
            QMetaObject::invokeMethod(
                context_, [&result, &function]() { result = function(); }, Qt::BlockingQueuedConnection);
            return result;
        }
    }

    // Queues |function| onto the thread without waiting.
    template <typename Function> void post(Function function)
    {
        QMetaObject::invokeMethod(context_, function, Qt::QueuedConnection);
    }

    Thread& thread() { return *thread_; }
    QObject* context() { return context_; }
    AsioEventDispatcher* dispatcher()
    {
        return qobject_cast<AsioEventDispatcher*>(thread_->eventDispatcher());
    }

private:
    std::unique_ptr<Thread> thread_;
    QObject* context_ = nullptr;
};

} // namespace base

#endif // BASE_THREADING_THREADING_TEST_SUPPORT_H
