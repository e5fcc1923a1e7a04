#ifndef HOST_SESSIONS_DESKTOP_CLIENT_H
#define HOST_SESSIONS_DESKTOP_CLIENT_H

#include <QPointer>

#include <deque>
#include <optional>
#include <utility>

#include "base/back_pressure.h"
#include "base/crypto/secure_string.h"
#include "common/reply_budget.h"
#include "host/service/client.h"
#include "host/sessions/console_agent_settings.h"
#include "proto/desktop_control.h"
#include "proto/desktop_internal.h"
#include "proto/desktop_power.h"

namespace base {
class IpcChannel;
class IpcServer;
} // namespace base

namespace host {

class AgentRelayPressure;
class TaskMgrWorker;
class ToolsWorker;

// A console's desktop session in the service. The desktop agent of the active graphical session
// connects to an IPC channel of the session's own; the session relays the console's messages to
// the agent and the agent's to the console, gates the clipboard by the console's configuration,
// answers task-manager and tools requests through their workers, and tells the agent how congested
// the console's connection is. While the console's queue is past the bound the agent's channel is
// not read: the agent then skips frames for this console until it drains.
class DesktopClient final : public Client
{
    Q_OBJECT

public:
    // Without an agent for this long, the session ends.
    static constexpr std::chrono::seconds kStartTimeout { 15 };
    // Task-manager and tools requests at their workers at once, and waiting for them: past these
    // the console is not read, so a console that asks and never reads cannot fill the service
    // with answers.
    static constexpr int kMaxWorkerRequestsInFlight = 2;
    static constexpr size_t kMaxWaitingWorkerRequests = 16;
    // A request may be as large as the console's channel takes: the waiting ones are bounded in
    // bytes too.
    static constexpr qsizetype kMaxWaitingWorkerRequestBytes = 1024 * 1024;
    // What the answers at the workers may take beside the console's queue: a request goes to its
    // worker only when the largest answer it can have fits, so that a console that asks and never
    // reads holds no more than this in answers (two task-manager lists of the largest size do not
    // wait at once; a tools answer is small and goes beside one).
    static constexpr int64_t kMaxHeldAnswerBytes = 6 * 1024 * 1024;
    static constexpr int64_t kLargestTaskManagerAnswer =
        static_cast<int64_t>(common::ReplyBudget::kMaxReplySize) + 1024;
    static constexpr int64_t kLargestToolsAnswer = 64 * 1024;

    DesktopClient(base::TcpChannel* tcp_channel, QObject* parent);
    ~DesktopClient() final;

    // Starts the session's own IPC server for a desktop agent; its channel name, empty on failure.
    QString attach();
    // Drops the link to the desktop agent; a new one must come within the start time-out.
    void dettach();

    // A console may only move to a session that the host offered it, so that it cannot pick any
    // session of the machine; and a Linux host offers none: a console sees the graphical session
    // of the user at the seat and no list of others to choose from. So a session-list request gets
    // no answer, and every switch is refused (false).
    void sendSessionList();
    bool switchSession(uint32_t session_id);

    // What the congestion of the console's connection means for the agent: |excess| bytes wait to
    // be sent, |bandwidth| bytes per second drain them (0 while unknown).
    static proto::desktop::Overflow_State overflowState(int64_t excess, int64_t bandwidth);

public slots:
    void onUserMessage(quint8 channel_id, const QByteArray& buffer);
    void onRequestCredentials(quint32 screen_type, quint32 reason);

signals:
    void sig_userMessage(quint8 channel_id, const QByteArray& buffer);
    void sig_credentials(const base::SecureString& username, const base::SecureString& password);
    void sig_ready();
    // The console has too much waiting: what the tray sends for it should wait with the tray.
    void sig_holdTray(bool hold);

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;
    void onBandwidthChanged(int64_t bandwidth) final;
    void onTimer(TimePoint now) final;

private slots:
    void onIpcNewConnection();
    void onIpcErrorOccurred();
    void onIpcMessageReceived(quint32 channel_id, const QByteArray& buffer, bool reliable);
    void onIpcDisconnected();

private:
    void readControlMessage(const QByteArray& buffer);
    void readFeedback(const proto::control::Feedback& feedback);
    void readPowerMessage(const QByteArray& buffer);
    void sendToAgent(uint8_t channel_id, const QByteArray& buffer);
    void sendIpcSessionMessage(uint8_t channel_id, const QByteArray& buffer);
    void sendIpcServiceMessage(const QByteArray& buffer);
    void sendBandwidthToAgent();
    void sendToolList();
    void sendTemporaryVideoError();
    void checkOverflow();
    bool isClipboardAllowed() const;
    int agentSession() const;
    std::function<void(QByteArray)> replyOn(uint8_t channel_id);
    void queueWorkerRequest(uint8_t channel_id, const QByteArray& buffer);
    void serveWorkerRequests();
    void askWorker(uint8_t channel_id, const QByteArray& buffer);
    static int64_t answerRoom(uint8_t channel_id);

    TimePoint start_deadline_;
    QPointer<base::IpcServer> ipc_server_;
    QPointer<base::IpcChannel> ipc_channel_;
    const bool overflow_detection_;
    proto::desktop::Overflow_State last_overflow_state_ = proto::desktop::Overflow::STATE_NONE;
    std::optional<proto::control::Capabilities> capabilities_;
    std::optional<proto::control::Config> config_;
    bool force_reliable_ = false;
    // The link's latest published estimate in bytes per second, 0 while there is none.
    int64_t agent_bandwidth_ = 0;
    ConsoleAgentSettings agent_settings_;
    QPointer<TaskMgrWorker> task_mgr_worker_;
    QPointer<ToolsWorker> tools_worker_;
    std::deque<std::pair<uint8_t, QByteArray>> waiting_worker_requests_;
    qsizetype waiting_worker_request_bytes_ = 0;
    int worker_requests_in_flight_ = 0;
    // The largest answers of the requests at the workers.
    int64_t answer_room_in_flight_ = 0;
    base::BackPressure from_tray_;
    AgentRelayPressure* const pressure_;
};

} // namespace host

#endif // HOST_SESSIONS_DESKTOP_CLIENT_H
