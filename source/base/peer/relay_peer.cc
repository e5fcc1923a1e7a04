#include "base/peer/relay_peer.h"

#include <QtEndian>

#include <asio/write.hpp>

#include "base/enum_name.h"
#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "base/net/connect_in_order.h"
#include "base/net/tcp_channel_legacy.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/authenticator.h"
#include "base/peer/relay_greeting.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base {

namespace {

bool isCancelled(const std::error_code& error)
{
    return error == asio::error::operation_aborted;
}

std::string endpointsText(const asio::ip::tcp::resolver::results_type& endpoints)
{
    std::string text;
    for (const auto& entry : endpoints)
    {
        if (!text.empty())
            text += ", ";
        text += entry.endpoint().address().to_string();
    }
    return text;
}

} // namespace

RelayPeer::RelayPeer(Authenticator* authenticator, QObject* parent)
    : QObject(parent),
      authenticator_(authenticator),
      alive_(new bool(true)),
      socket_(AsioEventDispatcher::ioContext()),
      resolver_(AsioEventDispatcher::ioContext()),
      log_context_(LogContext::forClass<RelayPeer>("RelayPeer"))
{
    LOG(INFO) << log_context_ << "Ctor";
}

RelayPeer::~RelayPeer()
{
    LOG(INFO) << log_context_ << "Dtor";
    *alive_ = false;

    std::error_code ignored_error;
    socket_.cancel(ignored_error);
    socket_.close(ignored_error);
}

void RelayPeer::start(const proto::router::ConnectionOffer& offer)
{
    offer_.CopyFrom(offer);

    const proto::router::RelayCredentials& relay = offer_.relay();
    // An empty greeting is reported once the connection stands, where it ends the peer.
    message_ = RelayGreeting::create(relay.key(), relay.secret(), log_context_);

    const bool legacy = offer_.peer_info().legacy();
    LOG(INFO) << log_context_ << "Start resolving for" << LogEscaped(relay.host()) << ":" << relay.port()
              << "(legacy" << legacy << ")";

    const std::string host = QString::fromStdString(relay.host()).toLocal8Bit().toStdString();
    resolveOrFail(
        resolver_, host, std::to_string(relay.port()),
        [this, alive = alive_](const std::error_code& error,
                               const asio::ip::tcp::resolver::results_type& endpoints) {
            if (!*alive || isCancelled(error))
                return;
            if (error)
            {
                onErrorOccurred(FROM_HERE, error);
                return;
            }

            LOG(INFO) << log_context_ << "Resolved endpoints:" << endpointsText(endpoints).c_str()
                      << ". Start connecting...";

            connectInOrder(
                socket_, endpoints, [alive] { return *alive; },
                [this, alive](const std::error_code& error, const asio::ip::tcp::endpoint& endpoint) {
                    if (!*alive || isCancelled(error))
                        return;
                    if (error)
                    {
                        onErrorOccurred(FROM_HERE, error);
                        return;
                    }

                    LOG(INFO) << log_context_ << "Connected to:" << endpoint.address().to_string().c_str();
                    onConnected();
                });
        });
}

TcpChannel* RelayPeer::takeChannel()
{
    TcpChannel* channel = channel_;
    if (!channel)
        return nullptr;

    channel_ = nullptr;
    channel->setParent(nullptr);
    return channel;
}

std::optional<std::chrono::steady_clock::time_point> RelayPeer::lastReceived() const
{
    if (!handshake_ || !handshake_->hasReceived())
        return std::nullopt;
    return handshake_->lastReceived();
}

void RelayPeer::onConnected()
{
    if (message_.isEmpty())
    {
        onErrorOccurred(FROM_HERE, std::error_code());
        return;
    }

    message_size_ = qToBigEndian(static_cast<uint32_t>(message_.size()));

    asio::async_write(socket_, asio::buffer(&message_size_, sizeof(message_size_)),
                      [this, alive = alive_](const std::error_code& error, size_t bytes_transferred) {
                          if (!*alive || isCancelled(error))
                              return;
                          if (error)
                          {
                              onErrorOccurred(FROM_HERE, error);
                              return;
                          }
                          if (bytes_transferred != sizeof(message_size_))
                          {
                              onErrorOccurred(FROM_HERE, std::error_code());
                              return;
                          }

                          asio::async_write(
                              socket_, asio::buffer(message_.constData(), message_.size()),
                              [this, alive](const std::error_code& error, size_t bytes_transferred) {
                                  if (!*alive || isCancelled(error))
                                      return;
                                  if (error)
                                  {
                                      onErrorOccurred(FROM_HERE, error);
                                      return;
                                  }
                                  if (bytes_transferred != static_cast<size_t>(message_.size()))
                                  {
                                      onErrorOccurred(FROM_HERE, std::error_code());
                                      return;
                                  }
                                  onGreetingSent();
                              });
                      });
}

void RelayPeer::onGreetingSent()
{
    Authenticator* authenticator = authenticator_.release();
    handshake_ = authenticator;
    if (offer_.peer_info().legacy())
        channel_ = new TcpChannelLegacy(TcpChannel::Type::RELAY, std::move(socket_), authenticator, this);
    else
        channel_ = new TcpChannelNG(TcpChannel::Type::RELAY, std::move(socket_), authenticator, this);

    connect(channel_, &TcpChannel::sig_authenticated, this, [this]() {
        LOG(INFO) << log_context_ << "Authentication finished";
        channel_->disconnect(this);
        is_finished_ = true;
        emit sig_connectionReady();
    });

    connect(channel_, &TcpChannel::sig_errorOccurred, this, [this](TcpChannel::ErrorCode error_code) {
        LOG(ERROR) << log_context_ << "Authentication failed:" << enumName(error_code);
        channel_->disconnect(this);
        is_finished_ = true;
        emit sig_connectionError(error_code);
    });

    LOG(INFO) << log_context_ << "Start authentication";
    emit sig_authenticationStarted();
    channel_->doAuthentication();
}

void RelayPeer::onErrorOccurred(const Location& location, const std::error_code& error)
{
    LOG(ERROR) << log_context_ << "Failed to connect to relay server:" << error << "(" << location << ")";
    is_finished_ = true;
    emit sig_connectionError(std::nullopt);
}

} // namespace base
