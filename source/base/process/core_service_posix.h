#ifndef BASE_PROCESS_CORE_SERVICE_POSIX_H
#define BASE_PROCESS_CORE_SERVICE_POSIX_H

#include <QObject>
#include <QString>

namespace base {

class CoreApplication;

// The base of the service object. exec() turns SIGINT, SIGQUIT and SIGTERM into an orderly end of
// the main loop (through a socket pair, the only thing the signal handler touches) and calls
// onStart() before the loop and onStop() after the workers have been stopped. SIGHUP and SIGABRT
// are only logged.
class CoreService : public QObject
{
    Q_OBJECT

public:
    CoreService(const QString& name, QObject* parent = nullptr);
    ~CoreService() override;

    // Returns the main loop's exit code.
    int exec(CoreApplication& application);

protected:
    // On the main thread, before the workers start.
    virtual void onStart() = 0;
    // On the main thread, after the workers have been stopped and destroyed.
    virtual void onStop() = 0;

private slots:
    void onSignalActivated();

private:
    // [0] is written by the handler, [1] is read by the main loop.
    int signal_fds_[2] = { -1, -1 };
    const QString name_;
};

} // namespace base

#endif // BASE_PROCESS_CORE_SERVICE_POSIX_H
