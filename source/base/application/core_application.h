#ifndef BASE_APPLICATION_CORE_APPLICATION_H
#define BASE_APPLICATION_CORE_APPLICATION_H

#include <QCoreApplication>
#include <QPointer>

#include <cstdint>
#include <memory>

#include "base/threading/worker_manager.h"

class QSocketNotifier;
typedef struct sd_login_monitor sd_login_monitor;

namespace base {

class Worker;

// The application object of the processes without a graphical interface (the service and the
// agents). It owns the workers, starts them with the main loop and stops them when it returns, and
// reports changes of the active console session, watched through logind.
class CoreApplication final : public QCoreApplication
{
    Q_OBJECT

public:
    enum class PowerEvent
    {
        SUSPEND = 0,
        RESUME = 1
    };
    Q_ENUM(PowerEvent)

    enum class Loop
    {
        QT = 0
    };

    // After the main thread's event dispatcher has been installed.
    CoreApplication(int& argc, char** argv);
    ~CoreApplication() final;

    // Null when the application object is of another kind.
    static CoreApplication* instance();
    // Ends the main loop; from any thread.
    static void quit();

    // Only before exec(). Returns the worker's id.
    qint64 addWorker(std::unique_ptr<Worker> worker);
    // Starts the workers, runs the main loop, then stops and destroys the workers.
    int exec(Loop loop);

    // The first of the application's workers that is a T; null when there is none or the workers
    // are gone.
    template <typename T> T* findWorker() const
    {
        return worker_manager_ ? worker_manager_->find<T>() : nullptr;
    }

signals:
    // Event 0 with the new session when the active console session changes.
    void sig_sessionEvent(quint32 event, quint32 session_id);
    void sig_powerEvent(CoreApplication::PowerEvent event);

private slots:
    void onLoginMonitorActivated();

private:
    QPointer<WorkerManager> worker_manager_;
    sd_login_monitor* login_monitor_ = nullptr;
    QPointer<QSocketNotifier> login_notifier_;
    int32_t session_id_ = -1;
};

} // namespace base

#endif // BASE_APPLICATION_CORE_APPLICATION_H
