#include "testing/console/scripted_console.h"

#include "base/net/tcp_channel_ng.h"
#include "base/peer/client_authenticator.h"
#include "testing/console/serve_until.h"

namespace testing_support {

namespace {

// Marks the time spent inside one of the channel's signals.
class InChannelSignal
{
public:
    explicit InChannelSignal(int* depth) : depth_(depth) { ++*depth_; }
    ~InChannelSignal() { --*depth_; }

private:
    int* depth_;
};

} // namespace

ScriptedConsole::ScriptedConsole() = default;

ScriptedConsole::~ScriptedConsole()
{
    if (channel_)
        disconnect(channel_, nullptr, this, nullptr);
    delete closing_channel_;
}

void ScriptedConsole::connectTo(const QString& address, uint16_t port, const Login& login)
{
    auto* authenticator = new base::ClientAuthenticator();
    authenticator->setUserName(login.user_name);
    authenticator->setPassword(login.password);
    authenticator->setSessionType(login.session_type);
    authenticator->setDisplayName(login.display_name);
    if (!login.version.isNull())
        authenticator->setVersion(login.version);

    owned_channel_ = std::make_unique<base::TcpChannelNG>(authenticator, nullptr);
    watch(owned_channel_.get());
    owned_channel_->connectTo(address, port, std::chrono::seconds(20));
}

void ScriptedConsole::adopt(base::TcpChannel* channel)
{
    watch(channel);
    if (!channel->isAuthenticated())
        return;
    authenticated_ = true;
    channel->setPaused(false);
}

void ScriptedConsole::watch(base::TcpChannel* channel)
{
    channel_ = channel;
    connect(channel, &base::TcpChannel::sig_authenticated, this, [this]() {
        const InChannelSignal in_signal(&channel_signal_depth_);
        authenticated_ = true;
        channel_->setPaused(false);
        emit sig_authenticated();
    });
    connect(channel, &base::TcpChannel::sig_errorOccurred, this,
            [this](base::TcpChannel::ErrorCode error_code) {
                const InChannelSignal in_signal(&channel_signal_depth_);
                if (error_)
                    return;
                error_ = error_code;
                emit sig_closed();
            });
    connect(channel, &base::TcpChannel::sig_messageReceived, this,
            [this](quint8 channel_id, const QByteArray& data) {
                const InChannelSignal in_signal(&channel_signal_depth_);
                messages_.append({ channel_id, data });
                emit sig_messageReceived(channel_id, data);
            });
}

void ScriptedConsole::send(uint8_t channel_id, const QByteArray& data)
{
    if (channel_)
        channel_->send(channel_id, data);
}

void ScriptedConsole::setPaused(bool paused)
{
    if (channel_)
        channel_->setPaused(paused);
}

int64_t ScriptedConsole::pendingBytes() const
{
    return channel_ ? channel_->pendingBytes() : 0;
}

void ScriptedConsole::close()
{
    if (channel_)
        disconnect(channel_, nullptr, this, nullptr);

    if (owned_channel_ && channel_signal_depth_ == 0)
    {
        owned_channel_.reset();
    }
    else if (channel_)
    {
        // Inside one of the channel's own signals (a "close" typed ahead of the login runs in the
        // login's), or a channel of someone else's: it goes once the signal has returned.
        channel_->deleteLater();
        closing_channel_ = owned_channel_.release();
    }
    channel_.clear();
    if (!error_)
        error_ = base::TcpChannel::ErrorCode::SUCCESS;
}

bool ScriptedConsole::waitAuthenticated(std::chrono::milliseconds timeout)
{
    return serveUntil([this]() { return authenticated_ || error_.has_value(); }, timeout) && authenticated_;
}

bool ScriptedConsole::waitClosed(std::chrono::milliseconds timeout)
{
    return serveUntil([this]() { return error_.has_value(); }, timeout);
}

bool ScriptedConsole::waitMessages(int count, std::chrono::milliseconds timeout)
{
    return serveUntil([this, count]() { return messages_.size() >= count || error_.has_value(); }, timeout) &&
           messages_.size() >= count;
}

} // namespace testing_support
