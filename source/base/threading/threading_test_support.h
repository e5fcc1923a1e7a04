#ifndef BASE_THREADING_THREADING_TEST_SUPPORT_H
#define BASE_THREADING_THREADING_TEST_SUPPORT_H

#include <QObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/race_annotations.h"
#include "base/threading/thread.h"
#include "testing/core_application.h"

namespace base {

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

    // Runs |function| on the thread and returns its result. Waits on a standard condition variable
    // rather than in a blocking queued call, whose semaphore the race checker cannot see.
    template <typename Function> auto call(Function function) -> std::invoke_result_t<Function>
    {
        using Result = std::invoke_result_t<Function>;
        using Stored = std::conditional_t<std::is_void_v<Result>, bool, Result>;
        std::mutex mutex;
        std::condition_variable condition;
        std::optional<Stored> result;
        QMetaObject::invokeMethod(context_, handOff([&]() {
                                      Stored value {};
                                      if constexpr (std::is_void_v<Result>)
                                          function();
                                      else
                                          value = function();
                                      std::scoped_lock lock(mutex);
                                      result = std::move(value);
                                      condition.notify_one();
                                  }),
                                  Qt::QueuedConnection);

        std::unique_lock lock(mutex);
        condition.wait(lock, [&]() { return result.has_value(); });
        if constexpr (!std::is_void_v<Result>)
            return std::move(*result);
    }

    // Queues |function| onto the thread without waiting.
    template <typename Function> void post(Function function)
    {
        QMetaObject::invokeMethod(context_, handOff(function), Qt::QueuedConnection);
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
