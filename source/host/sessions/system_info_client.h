#ifndef HOST_SESSIONS_SYSTEM_INFO_CLIENT_H
#define HOST_SESSIONS_SYSTEM_INFO_CLIENT_H

#include <cstdint>
#include <deque>
#include <optional>

#include "host/service/client.h"

namespace host {

class SysInfoWorker;

// A console's system-information session: every message of the console goes unparsed to the
// system-information worker under this session's consumer id, and every reply for that id goes
// back to the console on channel 0, in the order of the requests.
//
// What the console's requests hold in the service stays within kMaxHeldBytes: the requests, the
// replies that wait to be sent, and the room each request being collected may take. A request
// gets the room of kSharedReplyBytes, and a list that does not fit it is asked again with the
// whole reply once there is room for it: a console that reads gets what it got before, and one
// that reads nothing holds no more than the budget.
class SystemInfoClient final : public Client
{
    Q_OBJECT

public:
    // What a request costs the service beside its bytes and its reply's, so that many small ones
    // count too.
    static constexpr int64_t kQueryOverhead = 256;
    // Queries the worker has and has not answered yet; past them the console is not read. Enough
    // that the slow categories of a whole report (connections, packages, processes) are collected
    // side by side on the worker's threads.
    static constexpr int kMaxQueriesInFlight = 8;
    // Beside what the session and its channel hold of their own (the channel's buffers, a reply
    // being sealed), within the 8 MiB that one console may make the service hold.
    static constexpr int64_t kMaxHeldBytes = 6 * 1024 * 1024;
    // Less than an eighth: the requests themselves count too, and eight shares must fit beside them.
    static constexpr int64_t kSharedReplyBytes = kMaxHeldBytes / kMaxQueriesInFlight - 64 * 1024;
    // The room a list asked again takes when the console's own requests left less.
    static constexpr int64_t kLeastReplyBytes = 64 * 1024;

    // Uses the SysInfoWorker of the process's application (a failed check when there is none).
    SystemInfoClient(base::TcpChannel* tcp_channel, QObject* parent);
    SystemInfoClient(base::TcpChannel* tcp_channel, SysInfoWorker* worker, QObject* parent);
    ~SystemInfoClient() final;

    // The requests, the room of those being collected and the replies not yet sent.
    int64_t heldBytes() const;

signals:
    void sig_query(uint32_t consumer_id, const QByteArray& buffer, quint64 reply_limit, quint64 tag);

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;

private slots:
    void onSystemInfo(uint32_t consumer_id, quint64 tag, const QByteArray& buffer, bool cut);

private:
    struct Query
    {
        uint64_t number = 0;
        QByteArray request;
        // The room asked for it; 0 while it is not asked.
        int64_t limit = 0;
        bool asked = false;
        bool whole = false;
        std::optional<QByteArray> reply;
    };

    // Asks the worker for what waits while there is room, in order.
    void askWaiting();
    void sendReady();
    // A console that asks faster than it reads is held until the answers have left.
    void updateConsoleHold();
    int64_t roomLeft() const;
    // Asked and not answered yet.
    int atWorker() const;

    const uint32_t consumer_id_;
    std::deque<Query> queries_;
    uint64_t next_number_ = 0;
    bool console_held_ = false;
};

} // namespace host

#endif // HOST_SESSIONS_SYSTEM_INFO_CLIENT_H
