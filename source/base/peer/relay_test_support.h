#ifndef BASE_PEER_RELAY_TEST_SUPPORT_H
#define BASE_PEER_RELAY_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/crypto/key_pair.h"
#include "base/crypto/secure_string.h"
#include "base/net/tcp_channel.h"
#include "base/peer/user_list.h"
#include "base/shared_pointer.h"
#include "proto/relay_peer.pb.h"
#include "proto/router.pb.h"
#include "proto/router_peer.pb.h"

namespace base {

// Serve the calling thread's events, objects handed to deleteLater() included, until |condition|
// holds (at most |timeout|) or for |duration|; a test body runs inside one event, where deferred
// deletions would otherwise wait for its end.
bool runUntilSettled(const std::function<bool()>& condition,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30));
void runSettledFor(std::chrono::milliseconds duration);

// A relay's key as the router hands it to hosts in an offer, with the private half the relay keeps.
struct RelayKeyMaterial
{
    KeyPair pair;
    proto::router::RelayKey key;
};

RelayKeyMaterial makeRelayKey(proto::router::RelayKey_Encryption encryption, uint32_t key_id = 7);

// Opens the sealed secret of a greeting the way the relay does; no value when it does not open.
std::optional<QByteArray> openGreetingSecret(const RelayKeyMaterial& relay_key,
                                             const proto::relay::PeerToRelay& greeting);

// The host users of the relay tests: kRelayUser with kRelayPassword, allowed every session type.
inline constexpr char kRelayUser[] = "alice";
inline constexpr char kRelayPassword[] = "correct horse";
SharedPointer<UserList> relayUsers();

// The console that a fake relay plays on each connection once the host's greeting has arrived: it
// logs in with SRP over the framing that the offer names.
struct FakeConsole
{
    QString user_name;
    SecureString password;
    uint32_t session_type = 1;
};

// A relay on 127.0.0.1 that reads each host's greeting, opens its secret with the relay key and then
// plays the console on the same connection; without a console user name it leaves the connection
// silent after the greeting. Lives on the calling thread's asio loop.
class FakeRelay : public QObject
{
    Q_OBJECT

public:
    struct Connection
    {
        std::optional<QByteArray> secret; // The greeting's opened secret; none when it did not open.
        uint32_t greeting_size = 0;       // The length word as sent.
        proto::relay::PeerToRelay greeting;
        TcpChannel* channel = nullptr; // The console's side, once the greeting was read.
        bool authenticated = false;
        std::optional<TcpChannel::ErrorCode> error;
    };

    explicit FakeRelay(
        proto::router::RelayKey_Encryption encryption = proto::router::RelayKey::ENCRYPTION_AES256_GCM);
    ~FakeRelay() override;

    uint16_t port() const;
    const RelayKeyMaterial& key() const { return key_; }

    // An offer of this relay with the router's token for it.
    proto::router::ConnectionOffer offer(const std::string& secret, bool legacy) const;

    void setConsole(FakeConsole console) { console_ = std::move(console); }
    // What the console says of itself; by default no display name and the version of this build.
    void setConsoleDescription(const QString& display_name, const QVersionNumber& version)
    {
        console_display_name_ = display_name;
        console_version_ = version;
    }

    const std::vector<std::unique_ptr<Connection>>& connections() const { return connections_; }

signals:
    // The console's side of a connection, before its login begins; it stays owned by the relay.
    void sig_consoleStarted(base::TcpChannel* channel);

private:
    void doAccept();
    void readGreeting(std::shared_ptr<asio::ip::tcp::socket> socket, Connection* connection);
    void playConsole(asio::ip::tcp::socket&& socket, Connection* connection);

    RelayKeyMaterial key_;
    FakeConsole console_;
    QString console_display_name_;
    QVersionNumber console_version_;
    asio::ip::tcp::acceptor acceptor_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<asio::ip::tcp::socket> silent_sockets_;
    // The framing of each console, found by the secret of the offer it was paired with.
    mutable std::map<QByteArray, bool> legacy_by_secret_;
    std::shared_ptr<bool> alive_;
};

// A relay address that takes connections into its queue and never answers any more of them: a peer
// connecting to it stays in the connect phase.
class StuckRelay
{
public:
    StuckRelay();
    ~StuckRelay();

    uint16_t port() const { return port_; }

private:
    int listener_ = -1;
    std::vector<int> fillers_;
    uint16_t port_ = 0;
};

} // namespace base

#endif // BASE_PEER_RELAY_TEST_SUPPORT_H
