#ifndef BASE_POWER_SLEEP_WATCHER_H
#define BASE_POWER_SLEEP_WATCHER_H

#include <QObject>

namespace base {

// Tells when the computer is about to suspend and when it has resumed, from logind's
// PrepareForSleep signal on the system bus. Without a system bus it tells nothing.
class SleepWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SleepWatcher(QObject* parent = nullptr);
    ~SleepWatcher() override;

    bool isWatching() const { return watching_; }

signals:
    void sig_suspending();
    void sig_resumed();

private slots:
    void onPrepareForSleep(bool start);

private:
    bool watching_ = false;
};

} // namespace base

#endif // BASE_POWER_SLEEP_WATCHER_H
