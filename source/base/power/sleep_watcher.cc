#include "base/power/sleep_watcher.h"

#include <QDBusConnection>
#include <QDBusError>

#include "base/logging/logging.h"

namespace base {

SleepWatcher::SleepWatcher(QObject* parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
    {
        LOG(WARNING) << "No system bus: suspend and resume are not followed";
        return;
    }
    watching_ =
        bus.connect("org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                    "PrepareForSleep", this, SLOT(onPrepareForSleep(bool)));
    if (!watching_)
        LOG(WARNING) << "Unable to follow PrepareForSleep:" << bus.lastError().message();
}

SleepWatcher::~SleepWatcher() = default;

void SleepWatcher::onPrepareForSleep(bool start)
{
    if (start)
        emit sig_suspending();
    else
        emit sig_resumed();
}

} // namespace base
