#include "testing/console/router_path.h"

#include "base/crypto/random.h"
#include "proto/router.h"
#include "testing/console/scripted_console.h"

namespace testing_support {

namespace {

constexpr size_t kHostKeySize = 32;
constexpr size_t kOfferSecretSize = 16;

} // namespace

RouterPath::RouterPath(const Options& options, const base::FakeConsole& login, ScriptedConsole* console)
    : options_(options), console_(console), router_(options.port, options.private_key)
{
    relay_.setConsole(login);
    relay_.setConsoleDescription(options.display_name, options.version);
    connect(&router_, &base::FakeRouter::sig_messageReceived, this, &RouterPath::onHostMessage);
    connect(&relay_, &base::FakeRelay::sig_consoleStarted, this,
            [this](base::TcpChannel* channel) { console_->adopt(channel); });
}

RouterPath::~RouterPath() = default;

void RouterPath::onHostMessage(const proto::router::HostToRouter& message)
{
    if (!message.has_host_id_request())
        return;

    // Any host is known here: a new one gets a key of its own, a known one keeps the key it has.
    const bool new_host = message.host_id_request().type() == proto::router::NEW_ID;
    router_.sendHostIdResponse(proto::router::kErrorOk, options_.host_id,
                               new_host ? base::Random::byteArray(kHostKeySize).toStdString()
                                        : std::string());

    // A host that links again later (after a suspend, say) is not offered the console twice.
    if (offered_)
        return;
    offered_ = true;
    router_.sendOffer(
        relay_.offer(base::Random::byteArray(kOfferSecretSize).toHex().toStdString(), options_.legacy));
    emit sig_offered(options_.host_id);
}

} // namespace testing_support
