// A router's message to the host, dispatched by the real router link: each input is one message
// (RouterToHost bytes, parsed or not) that a router sends right after it gave the link its
// identifier. The link runs with its database in a temporary directory and the test router on
// loopback, all on this thread, which stands in for the service worker's; a relay that an offer
// names is replaced by a closed loopback port, so no input reaches beyond the machine. Every input
// starts from a freshly registered link, so a crash reproduces from its input alone.
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

#include "base/net/address.h"
#include "base/peer/router_test_support.h"
#include "base/strings/serialization.h"
#include "base/threading/tick_test_support.h"
#include "fuzz/fuzz_support.h"
#include "host/router/router_config_provider.h"
#include "host/router/router_manager.h"
#include "host/storage/database.h"
#include "proto/router_host.pb.h"

namespace {

// How long the link may take over the handshake and its registration. Registration is the unit
// tests' concern: on a machine too loaded to finish it in time the input is passed over rather than
// reported (libFuzzer's own limit per input is 10 s).
constexpr std::chrono::seconds kRegistrationTimeout { 4 };
// How long a message may keep the link busy before the next input comes.
constexpr std::chrono::milliseconds kSettleTimeout { 200 };

// Serves this thread's events, deferred deletes included, until |condition| holds or |timeout| ends.
bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

// The settings and the database live in one temporary directory for the whole run.
const QTemporaryDir& workDirectory()
{
    static QTemporaryDir* directory = [] {
        fuzz::ensureApplication();
        auto* made = new QTemporaryDir();
        if (!made->isValid())
            fuzz::fail("no temporary directory");
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, made->filePath("system"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, made->filePath("user"));
        return made;
    }();
    return *directory;
}

// An offer's relay is kept from the network: the link still checks the offer and dials it.
QByteArray withLoopbackRelay(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    proto::router::RouterToHost message;
    if (!fuzz::parse(data, size, &message) || !message.has_connection_offer())
        return bytes;
    proto::router::RelayCredentials* relay = message.mutable_connection_offer()->mutable_relay();
    relay->set_host("127.0.0.1");
    relay->set_port(1);
    return base::serialize(message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString database_path = workDirectory().filePath("host.db3");
    QFile::remove(database_path);
    const QByteArray message = withLoopbackRelay(data, size);

    base::TestTicker ticker;
    base::FakeRouter router;
    host::Database database;
    if (!database.open(database_path))
        fuzz::fail("the database does not open");
    database.setRouterAddress(
        base::Address("127.0.0.1", router.port(), host::RouterManager::kDefaultRouterPort));
    database.setRouterPublicKey(router.publicKey());

    auto link = std::make_unique<host::RouterManager>(
        std::make_unique<host::DatabaseConfigProvider>(database), nullptr);
    link->setClockForTesting(ticker.clock());
    link->start();
    if (!runUntil([&] { return router.received().size() == 1; }, kRegistrationTimeout))
        return 0;
    router.sendHostIdResponse("ok", 123456789, "host key issued by the router");
    if (!runUntil([&] { return router.telemetryIndex() >= 0; }, kRegistrationTimeout))
        return 0;

    // The input, then a command whose answer shows that the link has read everything before it
    // (unless the input ended the connection).
    const int sent_before = static_cast<int>(router.received().size());
    router.sendBytes(message);
    router.sendCommand("telemetry");
    runUntil([&] { return router.telemetryIndex(sent_before) >= 0; }, kSettleTimeout);

    // The link's deadlines (redial, password expiry) run once too.
    ticker.advance(host::RouterManager::kReconnectDelay);
    runUntil([] { return false; }, std::chrono::milliseconds(0));

    link.reset();
    runUntil([] { return false; }, std::chrono::milliseconds(0));
    return 0;
}
