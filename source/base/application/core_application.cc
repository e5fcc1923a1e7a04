#include "base/application/core_application.h"

#include <QSocketNotifier>

#include "base/linux/libsystemd.h"
#include "base/logging/logging.h"
#include "base/power/sleep_watcher.h"
#include "base/process/service_controller.h"
#include "base/threading/worker.h"
#include "base/threading/worker_manager.h"

namespace base {

CoreApplication::CoreApplication(int& argc, char** argv)
    : QCoreApplication(argc, argv), worker_manager_(new WorkerManager())
{
    LOG(INFO) << "Ctor";

    auto* sleep_watcher = new SleepWatcher(this);
    connect(sleep_watcher, &SleepWatcher::sig_suspending, this,
            [this]() { emit sig_powerEvent(PowerEvent::SUSPEND); });
    connect(sleep_watcher, &SleepWatcher::sig_resumed, this,
            [this]() { emit sig_powerEvent(PowerEvent::RESUME); });

    if (LibSystemd::loginMonitorNew("session", &login_monitor_) < 0 || !login_monitor_)
    {
        LOG(ERROR) << "sd_login_monitor_new failed";
        login_monitor_ = nullptr;
        return;
    }

    session_id_ = static_cast<int32_t>(activeConsoleSessionId());
    login_notifier_ =
        new QSocketNotifier(LibSystemd::loginMonitorGetFd(login_monitor_), QSocketNotifier::Read, this);
    connect(login_notifier_, &QSocketNotifier::activated, this, &CoreApplication::onLoginMonitorActivated);
}

CoreApplication::~CoreApplication()
{
    LOG(INFO) << "Dtor";

    if (login_notifier_)
        login_notifier_->setEnabled(false);
    if (login_monitor_)
    {
        LibSystemd::loginMonitorUnref(login_monitor_);
        login_monitor_ = nullptr;
    }
    delete login_notifier_;

    // exec() never ran: no worker has started, so the manager goes at once rather than through an
    // event loop that will not run again.
    delete worker_manager_;
}

// static
CoreApplication* CoreApplication::instance()
{
    return qobject_cast<CoreApplication*>(QCoreApplication::instance());
}

// static
void CoreApplication::quit()
{
    QCoreApplication::quit();
}

qint64 CoreApplication::addWorker(std::unique_ptr<Worker> worker)
{
    CHECK(worker_manager_);
    return worker_manager_->add(std::move(worker));
}

int CoreApplication::exec(Loop /* loop */)
{
    CHECK(worker_manager_);
    worker_manager_->start();
    const int exit_code = QCoreApplication::exec();
    // Stops, joins and destroys every worker before anything else of the process goes.
    delete worker_manager_;
    return exit_code;
}

void CoreApplication::onLoginMonitorActivated()
{
    // Drained, so that the next change wakes the notifier again.
    LibSystemd::loginMonitorFlush(login_monitor_);

    // logind reports changes of every session; only the active console session counts.
    const int32_t session_id = static_cast<int32_t>(activeConsoleSessionId());
    if (session_id == session_id_)
        return;

    LOG(INFO) << "Active console session changed:" << session_id_ << "->" << session_id;
    session_id_ = session_id;
    emit sig_sessionEvent(0, static_cast<quint32>(session_id));
}

} // namespace base
