#ifndef HOST_SERVICE_DESKTOP_MANAGER_H
#define HOST_SERVICE_DESKTOP_MANAGER_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>

#include "base/logging/location.h"
#include "host/service/stale_agent_reaper.h"

namespace base {
class IpcChannel;
class IpcServer;
} // namespace base

namespace host {

class DesktopAgentLauncher;

// Keeps one desktop agent running for the active graphical session of seat0 and is the service's
// command link to it: it launches the agent, accepts it on the control channel, launches it again
// when it does not come or goes away, follows the active session, and tells it which desktop
// sessions to serve. Lives on the service worker's thread and follows its tick.
class DesktopManager : public QObject
{
    Q_OBJECT

public:
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

    enum class State
    {
        ATTACHED = 0,
        ATTACHING = 1,
        DETTACHED = 2
    };
    Q_ENUM(State)

    static constexpr std::chrono::seconds kAttachTimeout { 15 };
    static constexpr std::chrono::seconds kRestartDelay { 1 };

    DesktopManager(const QString& channel_name, QObject* parent);
    ~DesktopManager() override;

    // Opens the control channel and launches the agent for the active console session.
    void start();
    void attach(const base::Location& from, int session_id);
    void dettach(const base::Location& from);
    // Tells the attached agent to connect to a session's channel.
    void addClient(const QString& channel_name);

    State state() const { return state_; }
    int clientCount() const { return client_count_; }

public slots:
    void onClientStarted();
    void onClientFinished();
    void onClientChannelChanged();
    void onClientSwitchSession(int session_id);
    void onUserPause(bool enable);
    void onUserLockMouse(bool enable);
    void onUserLockKeyboard(bool enable);
    void onUserSessionEvent(quint32 event_type, quint32 session_id);
    void onTimer(TimePoint now);

signals:
    void sig_attached();
    void sig_dettached();

private slots:
    void onIpcNewConnection();
    void onIpcErrorOccurred();
    void onIpcDisconnected();
    void onLaunchFinished(bool success);

private:
    bool startProcess();
    // Logs |reason| (as an error or for information) unless it is the one of the previous attempt;
    // returns false.
    bool refuseStart(const QString& reason, bool error);
    // The last attempt did not start an agent: the next ones log only what changes.
    bool waiting() const { return !waiting_reason_.isEmpty(); }
    void sendMessage(const QByteArray& data);
    void sendCommand(const char* name, bool value);
    void restartAfterDelay();

    const QString channel_name_;
    State state_ = State::DETTACHED;
    int session_id_ = -1;
    QString waiting_reason_;
    bool console_session_ = true;
    QPointer<base::IpcServer> ipc_server_;
    QPointer<base::IpcChannel> control_channel_;
    TimePoint restart_time_ = TimePoint::max();
    TimePoint attach_deadline_ = TimePoint::max();
    // The time of the last tick: delays are counted from it, so "in a second" is the next tick.
    TimePoint last_tick_;
    int client_count_ = 0;
    DesktopAgentLauncher* launcher_;
    StaleAgentReaper stale_agents_;
};

} // namespace host

#endif // HOST_SERVICE_DESKTOP_MANAGER_H
