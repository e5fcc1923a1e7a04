#ifndef TESTING_CONSOLE_ROUTER_PATH_H
#define TESTING_CONSOLE_ROUTER_PATH_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <cstdint>

#include "base/crypto/secure_byte_array.h"
#include "base/peer/relay_test_support.h"
#include "base/peer/router_test_support.h"

namespace testing_support {

class ScriptedConsole;

// The router and the relay between a console and a host, played in the console's own process: the
// host links to the router and asks for its identifier, is offered the relay, dials it and sends its
// greeting; the console then logs in over that relayed connection, which |console| follows from
// then on. One console per path. Lives on the calling thread's asio loop.
class RouterPath : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        // 0: a free port.
        uint16_t port = 0;
        // 32 bytes; the host database holds its public key as the router's.
        base::SecureByteArray private_key;
        uint64_t host_id = 1;
        // The framing of the relayed connection.
        bool legacy = false;
        // What the console says of itself.
        QString display_name;
        QVersionNumber version;
    };

    RouterPath(const Options& options, const base::FakeConsole& login, ScriptedConsole* console);
    ~RouterPath() override;

    uint16_t port() const { return router_.port(); }
    const QByteArray& publicKey() const { return router_.publicKey(); }

signals:
    // The host asked for its identifier and was offered the relay.
    void sig_offered(quint64 host_id);

private:
    void onHostMessage(const proto::router::HostToRouter& message);

    const Options options_;
    ScriptedConsole* console_;
    base::FakeRouter router_;
    base::FakeRelay relay_;
    bool offered_ = false;
};

} // namespace testing_support

#endif // TESTING_CONSOLE_ROUTER_PATH_H
