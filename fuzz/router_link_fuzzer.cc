// The router link's dispatch of a router's message, on a real link: RouterManager connected to a
// router on 127.0.0.1 that has given the host its identifier, with the host's database in a
// temporary directory. Each input is handed to the link as one message from its channel; the link
// answers through the channel, stores what it is told and opens relay connections for offers. So
// that no connection leaves the machine, an offer's relay is pointed at a closed port on 127.0.0.1.
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <asio/ip/tcp.hpp>

#include <memory>

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "fuzz/fuzz_support.h"
#include "host/database.h"
#include "host/router_config_provider.h"
#include "host/router_manager.h"
#include "host/router_test_support.h"
#include "proto/router_host.pb.h"

namespace {

using namespace std::chrono_literals;

// Serves events until |condition| holds, for at most |rounds| rounds that wait for one.
template <typename Condition> bool serveUntil(Condition condition, int rounds)
{
    for (int i = 0; i < rounds && !condition(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return condition();
}

class Link
{
public:
    Link() : closed_port_(base::AsioEventDispatcher::ioContext())
    {
        CHECK(directory_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, directory_.filePath("system"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory_.filePath("user"));

        // Bound and never listening: connections to it are refused at once.
        closed_port_.open(asio::ip::tcp::v4());
        closed_port_.bind(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));

        CHECK(database_.open(directory_.filePath("host.db3")));
        database_.setRouterAddress(
            base::Address("127.0.0.1", router_.port(), host::RouterManager::kDefaultRouterPort));
        database_.setRouterPublicKey(router_.publicKey());

        link_ = std::make_unique<host::RouterManager>(
            std::make_unique<host::DatabaseConfigProvider>(database_), nullptr);
        link_->start();
        CHECK(
            serveUntil([this] { return router_.isHostConnected() && !router_.received().isEmpty(); }, 1000));
        router_.sendHostIdResponse("ok", 123456789, "host key");
        serveUntil([] { return false; }, 5);
    }

    bool connected() const { return router_.isHostConnected(); }

    void dispatch(const QByteArray& message)
    {
        QMetaObject::invokeMethod(link_.get(), "onTcpMessageReceived", Qt::DirectConnection, Q_ARG(quint8, 0),
                                  Q_ARG(QByteArray, message));
        // Replies go out, relay connections are refused, and links deleted later go.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The input as it goes to the link: an offer's relay is this machine's closed port.
    QByteArray local(const uint8_t* data, size_t size) const
    {
        const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        proto::router::RouterToHost message;
        if (!message.ParseFromArray(data, static_cast<int>(size)) || !message.has_connection_offer())
            return bytes;
        proto::router::RelayCredentials* relay = message.mutable_connection_offer()->mutable_relay();
        relay->set_host("127.0.0.1");
        relay->set_port(closed_port_.local_endpoint().port());
        return base::serialize(message);
    }

private:
    QTemporaryDir directory_;
    asio::ip::tcp::socket closed_port_;
    host::FakeRouter router_;
    host::Database database_;
    std::unique_ptr<host::RouterManager> link_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return 0;
    fuzz::ensureApplication();
    // A command may end the link's connection (the router dropping the host); the next input gets a
    // new link.
    static std::unique_ptr<Link> link;
    if (!link || !link->connected())
    {
        link.reset();
        link = std::make_unique<Link>();
    }
    link->dispatch(link->local(data, size));
    return 0;
}
