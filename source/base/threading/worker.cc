#include "base/threading/worker.h"

#include <QDeadlineTimer>
#include <QTimerEvent>

namespace base {

thread_local Worker* Worker::current_worker_ = nullptr;

Worker::Worker(Thread::EventDispatcher dispatcher, std::chrono::milliseconds tick_interval)
    : thread_(std::make_unique<Thread>(dispatcher)), tick_interval_(tick_interval.count())
{
    moveToThread(thread_.get());

    // Direct: both run on the worker's thread, around its event loop.
    connect(thread_.get(), &Thread::sig_beforeRunning, this, &Worker::onThreadStarted, Qt::DirectConnection);
    connect(thread_.get(), &Thread::sig_afterRunning, this, &Worker::onThreadFinished, Qt::DirectConnection);
}

Worker::~Worker()
{
    thread_.reset();
}

QString Worker::name() const
{
    // Without the namespace: "ServiceWorker", not "host::ServiceWorker".
    const QString class_name = QString::fromLatin1(metaObject()->className());
    return class_name.mid(class_name.lastIndexOf(':') + 1);
}

bool Worker::start(WorkerManager* manager)
{
    manager_ = manager;
    thread_->setObjectName(name());
    thread_->start(QThread::InheritPriority);
    // A thread that could not be made is neither running nor finished; one that runs stays so at
    // least until every worker has passed the manager's barrier.
    return thread_->isRunning() || thread_->isFinished();
}

void Worker::post(std::function<void()> closure)
{
    std::scoped_lock lock(mutex_);
    if (stopped_)
        return;
    QMetaObject::invokeMethod(this, handOff(std::move(closure)), Qt::QueuedConnection);
}

void Worker::stopSoon()
{
    thread_->quit();
}

bool Worker::join(std::chrono::milliseconds timeout)
{
    const bool finished =
        thread_->wait(timeout == std::chrono::milliseconds::max() ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                                  : QDeadlineTimer(timeout));
    if (finished)
        TELVO_HAPPENS_AFTER(thread_.get());
    return finished;
}

void Worker::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != tick_timer_id_)
        return;

    const TimePoint now = std::chrono::steady_clock::now();
    onTimer(now);
    emit sig_tick(now);
}

void Worker::onThreadStarted()
{
    CHECK(manager_);
    current_worker_ = this;

    onPrepare();
    LOG(INFO) << name() << "prepared";
    manager_->barrier_->arrive_and_wait();

    onStart();
    if (tick_interval_ > 0)
        tick_timer_id_ = startTimer(std::chrono::milliseconds(tick_interval_), Qt::CoarseTimer);
    LOG(INFO) << name() << "started";
    manager_->barrier_->arrive_and_wait();
}

void Worker::onThreadFinished()
{
    if (tick_timer_id_ != 0)
    {
        killTimer(tick_timer_id_);
        tick_timer_id_ = 0;
    }

    onStop();

    {
        std::scoped_lock lock(mutex_);
        stopped_ = true;
    }

    current_worker_ = nullptr;
}

} // namespace base
