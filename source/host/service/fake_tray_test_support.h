#ifndef HOST_SERVICE_FAKE_TRAY_TEST_SUPPORT_H
#define HOST_SERVICE_FAKE_TRAY_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "proto/user.pb.h"

namespace host {

// The fake_tray child program as a tray interface of user |uid|: it connects to the tray link's
// channel and reports what the service sends; the test answers through it. Events are read while
// the calling thread serves its events.
class FakeTray
{
public:
    enum class Answer
    {
        NONE,
        ACCEPT,
        REJECT
    };

    // |program|: the fake_tray program under another path (empty: the built one).
    FakeTray(uint32_t uid, const QString& name_prefix, const QString& channel, Answer answer = Answer::NONE,
             const QString& program = QString());
    ~FakeTray();

    // Null: it did not start.
    qint64 pid() const;

    bool waitConnected(std::chrono::milliseconds timeout);
    bool waitDisconnected(std::chrono::milliseconds timeout);
    // The first service message received (and not taken before) that |match| accepts.
    std::optional<proto::user::ServiceToUser>
    waitService(const std::function<bool(const proto::user::ServiceToUser&)>& match,
                std::chrono::milliseconds timeout);
    // A relayed message of that session channel.
    std::optional<QByteArray> waitNetwork(uint8_t channel_id, std::chrono::milliseconds timeout);

    void send(uint32_t id, const QByteArray& payload);
    void send(const proto::user::UserToService& message);
    void reply(uint32_t id, bool accept);

    const QList<proto::user::ServiceToUser>& serviceMessages() const { return service_; }

private:
    bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
    void readLines();

    QProcess process_;
    QByteArray pending_output_;
    bool connected_ = false;
    bool disconnected_ = false;
    QList<proto::user::ServiceToUser> service_;
    QList<std::pair<uint8_t, QByteArray>> network_;
};

// A "runuser" first on PATH that records its arguments and returns at once, as the launcher does
// once the user's service manager has taken the tray.
class LauncherStandIn
{
public:
    LauncherStandIn();

    // For the service: PATH with the stand-in first.
    QProcessEnvironment environment() const;
    QStringList calls() const;

private:
    QTemporaryDir dir_;
};

} // namespace host

#endif // HOST_SERVICE_FAKE_TRAY_TEST_SUPPORT_H
