#ifndef HOST_SERVICE_DESKTOP_MANAGER_H
#define HOST_SERVICE_DESKTOP_MANAGER_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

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
// sessions to serve. While no console waits, launches that fail and agents that do not come or do
// not stay are tried again after a delay that doubles up to kMaxRestartDelay, so that a seat whose
// agent cannot run is not relaunched every second; a console that starts waiting gets a launch at
// the next tick and one every second while it waits, and a new session or an agent that served a
// while starts the delay over. Lives on the service worker's thread and follows its tick.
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
    static constexpr std::chrono::seconds kMaxRestartDelay { 60 };
    // An agent that stayed this long worked: its loss is not one more failure in a row.
    static constexpr std::chrono::seconds kServedLongEnough { 60 };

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
    // The last attempt did not start an agent, or the last launches failed: the next ones log only
    // what changes, and each failed launch its outcome.
    bool waiting() const { return !waiting_reason_.isEmpty() || failures_ > 0; }
    void sendMessage(const QByteArray& data);
    void sendCommand(const char* name, bool value);
    // Schedules the next launch after a waiting time that needs no growing (the session is not
    // ready yet: no process was started).
    void restartAfterDelay();
    // Schedules the next launch after the current failure delay, logs it once and doubles the delay.
    void restartAfterFailure(const char* what);
    // After a session change or switch: the next failure waits kRestartDelay again.
    void startOver();
    TimePoint tickTime() const;

    const QString channel_name_;
    State state_ = State::DETTACHED;
    int session_id_ = -1;
    QString waiting_reason_;
    bool console_session_ = true;
    QPointer<base::IpcServer> ipc_server_;
    QPointer<base::IpcChannel> control_channel_;
    TimePoint restart_time_ = TimePoint::max();
    TimePoint attach_deadline_ = TimePoint::max();
    TimePoint attached_time_ = TimePoint::max();
    std::chrono::seconds failure_delay_ = kRestartDelay;
    // Launches in a row that brought no lasting agent: the routine lines of each retry are not
    // logged again, only its outcome.
    int failures_ = 0;
    // The time of the last tick: delays are counted from it, so "in a second" is the next tick.
    TimePoint last_tick_;
    int client_count_ = 0;
    // The tray user's switches ("pause", "lock_mouse", "lock_keyboard") as set while consoles are
    // connected. An agent that connects meanwhile (a restarted one, say) is told those that are
    // on: else it would show a desktop the user paused. The agent drops them with its last
    // console, and so does this.
    std::map<std::string, bool> user_switches_;
    DesktopAgentLauncher* launcher_;
    StaleAgentReaper stale_agents_;
};

} // namespace host

#endif // HOST_SERVICE_DESKTOP_MANAGER_H
