#include "base/net/pcp_port_mapper.h"

#include <asio/buffer.hpp>

#include "base/crypto/random.h"
#include "base/logging/location.h"
#include "base/logging/logging.h"
#include "base/net/net_utils.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base {

namespace {

constexpr uint8_t kPcpVersion = 2;
constexpr uint8_t kPcpOpcodeMap = 1;
constexpr uint8_t kPcpResponseMap = 0x81;
constexpr uint8_t kProtocolUdp = 17;
constexpr uint8_t kNatPmpVersion = 0;
constexpr uint8_t kNatPmpOpcodePublicAddress = 0;
constexpr uint8_t kNatPmpOpcodeMapUdp = 1;
constexpr uint8_t kNatPmpResponseBit = 0x80;
constexpr size_t kPcpHeaderSize = 24;
constexpr size_t kNonceSize = 12;
constexpr std::chrono::milliseconds kFirstRetransmission { 250 };

void put16(uint8_t* out, uint16_t value)
{
    out[0] = static_cast<uint8_t>(value >> 8);
    out[1] = static_cast<uint8_t>(value);
}

void put32(uint8_t* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

uint16_t get16(const uint8_t* in)
{
    return static_cast<uint16_t>((in[0] << 8) | in[1]);
}

QString ipv4Text(const uint8_t* in)
{
    return QString("%1.%2.%3.%4").arg(in[0]).arg(in[1]).arg(in[2]).arg(in[3]);
}

// The text of an IPv4-mapped IPv6 address; empty for any other address.
QString mappedIpv4Text(const uint8_t* in)
{
    for (int i = 0; i < 10; ++i)
    {
        if (in[i] != 0)
            return QString();
    }
    if (in[10] != 0xFF || in[11] != 0xFF)
        return QString();
    return ipv4Text(in + 12);
}

} // namespace

PcpPortMapper::PcpPortMapper(QObject* parent)
    : QObject(parent),
      socket_(AsioEventDispatcher::ioContext()),
      retransmit_timer_(AsioEventDispatcher::ioContext()),
      state_(new IoState())
{
}

PcpPortMapper::~PcpPortMapper()
{
    state_->alive = false;
    if (type_ == Type::PCP)
    {
        const auto request = makePcpMapRequest(0);
        sendNow(request.data(), request.size());
    }
    else if (type_ == Type::NATPMP)
    {
        const auto request = makeNatPmpMappingRequest(0, 0);
        sendNow(request.data(), request.size());
    }
    asio::error_code error;
    retransmit_timer_.cancel();
    socket_.close(error);
}

void PcpPortMapper::addUdpMapping(unsigned short port, unsigned int methods)
{
    const bool pcp = (methods & kMethodPcp) != 0;
    const bool natpmp = (methods & kMethodNatPmp) != 0;
    protocols_ =
        pcp && natpmp ? Protocols::PCP_THEN_NATPMP : (pcp ? Protocols::PCP_ONLY : Protocols::NATPMP_ONLY);
    internal_port_ = port;

    const QString gateway = NetUtils::defaultGatewayAddress();
    if (gateway.isEmpty())
    {
        LOG(INFO) << "No default gateway found";
        finishWithFailure(FROM_HERE);
        return;
    }
    asio::error_code error;
    const asio::ip::address_v4 gateway_address = asio::ip::make_address_v4(gateway.toStdString(), error);
    if (error)
    {
        finishWithFailure(FROM_HERE);
        return;
    }

    socket_.open(asio::ip::udp::v4(), error);
    if (error)
    {
        LOG(WARNING) << "Unable to open socket:" << error.message().c_str();
        finishWithFailure(FROM_HERE);
        return;
    }
    // Connected, so that only datagrams from the gateway's port arrive.
    socket_.connect(asio::ip::udp::endpoint(gateway_address, kGatewayPort), error);
    if (error)
    {
        LOG(WARNING) << "Unable to connect socket:" << error.message().c_str();
        finishWithFailure(FROM_HERE);
        return;
    }
    const asio::ip::udp::endpoint local = socket_.local_endpoint(error);
    if (error || !local.address().is_v4())
    {
        LOG(WARNING) << "Unable to determine local address";
        finishWithFailure(FROM_HERE);
        return;
    }

    const asio::ip::address_v4::bytes_type local_bytes = local.address().to_v4().to_bytes();
    client_address_.fill(0);
    client_address_[10] = 0xFF;
    client_address_[11] = 0xFF;
    std::copy(local_bytes.begin(), local_bytes.end(), client_address_.begin() + 12);
    // From the checked source: a nonce an observer could guess would let it delete the mapping.
    nonce_ = Random::byteArray(kNonceSize);

    startPhase(protocols_ == Protocols::NATPMP_ONLY ? Phase::NATPMP_PUBLIC_ADDRESS : Phase::PCP);
}

std::array<uint8_t, PcpPortMapper::kPcpMapRequestSize>
PcpPortMapper::makePcpMapRequest(uint32_t lifetime) const
{
    std::array<uint8_t, kPcpMapRequestSize> request {};
    request[0] = kPcpVersion;
    request[1] = kPcpOpcodeMap;
    put32(&request[4], lifetime);
    std::copy(client_address_.begin(), client_address_.end(), request.begin() + 8);
    std::copy_n(reinterpret_cast<const uint8_t*>(nonce_.constData()),
                std::min<qsizetype>(nonce_.size(), kNonceSize), request.begin() + 24);
    request[36] = kProtocolUdp;
    put16(&request[40], internal_port_);
    put16(&request[42], internal_port_);
    // The IPv4 "any address" in its mapped form: the gateway picks the external IPv4 address. All
    // zeros would ask for an IPv6 one.
    request[54] = 0xFF;
    request[55] = 0xFF;
    return request;
}

std::array<uint8_t, PcpPortMapper::kNatPmpMappingRequestSize>
PcpPortMapper::makeNatPmpMappingRequest(uint32_t lifetime, uint16_t external_port) const
{
    std::array<uint8_t, kNatPmpMappingRequestSize> request {};
    request[0] = kNatPmpVersion;
    request[1] = kNatPmpOpcodeMapUdp;
    put16(&request[4], internal_port_);
    put16(&request[6], external_port);
    put32(&request[8], lifetime);
    return request;
}

void PcpPortMapper::startPhase(Phase phase)
{
    phase_ = phase;
    retransmissions_ = 0;
    ++state_->generation;
    switch (phase)
    {
        case Phase::PCP:
        {
            const auto request = makePcpMapRequest(kLifetime);
            state_->request.assign(request.begin(), request.end());
            break;
        }
        case Phase::NATPMP_PUBLIC_ADDRESS:
            state_->request = { kNatPmpVersion, kNatPmpOpcodePublicAddress };
            break;
        case Phase::NATPMP_MAPPING:
        {
            const auto request = makeNatPmpMappingRequest(kLifetime, internal_port_);
            state_->request.assign(request.begin(), request.end());
            break;
        }
    }
    startReceive();
    sendRequest();
}

void PcpPortMapper::startReceive()
{
    SharedPointer<IoState> state = state_;
    const uint32_t generation = state->generation;
    socket_.async_receive(asio::buffer(state->buffer),
                          [this, state, generation](const asio::error_code& error, size_t size) {
                              if (!state->alive || finished_ || generation != state->generation ||
                                  error == asio::error::operation_aborted)
                              {
                                  return;
                              }
                              if (error)
                              {
                                  startReceive();
                                  return;
                              }
                              onResponse(size);
                          });
}

void PcpPortMapper::sendRequest()
{
    SharedPointer<IoState> state = state_;
    const uint32_t generation = state->generation;
    socket_.async_send(asio::buffer(state->request),
                       [this, state, generation](const asio::error_code& error, size_t /* size */) {
                           if (!state->alive || finished_ || generation != state->generation ||
                               error == asio::error::operation_aborted)
                           {
                               return;
                           }
                           if (error)
                           {
                               finishWithFailure(FROM_HERE);
                               return;
                           }
                           startRetransmitTimer();
                       });
}

void PcpPortMapper::startRetransmitTimer()
{
    SharedPointer<IoState> state = state_;
    const uint32_t generation = state->generation;
    retransmit_timer_.expires_after(kFirstRetransmission * (1 << retransmissions_));
    retransmit_timer_.async_wait([this, state, generation](const asio::error_code& error) {
        if (error || !state->alive || finished_ || generation != state->generation)
            return;
        onRetransmitTimer();
    });
}

void PcpPortMapper::onRetransmitTimer()
{
    ++retransmissions_;
    if (retransmissions_ <= kMaxRetransmissions)
    {
        sendRequest();
        return;
    }
    if (phase_ == Phase::PCP)
    {
        LOG(INFO) << "No PCP response from gateway, falling back to NAT-PMP";
        fallbackToNatPmp();
        return;
    }
    finishWithFailure(FROM_HERE);
}

void PcpPortMapper::onResponse(size_t size)
{
    if (phase_ == Phase::PCP)
        onPcpResponse(size);
    else
        onNatPmpResponse(size);
}

void PcpPortMapper::onPcpResponse(size_t size)
{
    const uint8_t* response = state_->buffer.data();
    if (size < kPcpHeaderSize)
    {
        startReceive();
        return;
    }
    if (response[0] != kPcpVersion || response[1] != kPcpResponseMap)
    {
        fallbackToNatPmp();
        return;
    }
    const uint8_t result_code = response[3];
    if (result_code != 0)
    {
        LOG(INFO) << "Gateway rejected PCP (result code" << result_code << "), falling back to NAT-PMP";
        fallbackToNatPmp();
        return;
    }
    if (size < kPcpMapRequestSize || response[36] != kProtocolUdp || get16(response + 40) != internal_port_ ||
        QByteArray(reinterpret_cast<const char*>(response + 24), kNonceSize) != nonce_)
    {
        startReceive();
        return;
    }

    retransmit_timer_.cancel();
    const uint16_t external_port = get16(response + 42);
    const QString external_address = mappedIpv4Text(response + 44);
    if (NetUtils::isPrivateIpAddress(external_address))
    {
        LOG(INFO) << "PCP external address is private (double NAT/CGNAT), useless";
        // The gateway holds the mapping already; left alone it would stay for its whole lifetime.
        const auto request = makePcpMapRequest(0);
        sendNow(request.data(), request.size());
        finishWithFailure(FROM_HERE);
        return;
    }

    type_ = Type::PCP;
    finished_ = true;
    external_address_ = external_address;
    external_port_ = external_port;
    LOG(INFO) << "PCP mapping added:" << external_address << ":" << external_port;
    emit sig_ready(external_address, external_port);
}

void PcpPortMapper::fallbackToNatPmp()
{
    if (protocols_ == Protocols::PCP_ONLY)
    {
        finishWithFailure(FROM_HERE);
        return;
    }
    cancelPending();
    startPhase(Phase::NATPMP_PUBLIC_ADDRESS);
}

void PcpPortMapper::onNatPmpResponse(size_t size)
{
    const uint8_t* response = state_->buffer.data();
    const uint8_t expected = phase_ == Phase::NATPMP_PUBLIC_ADDRESS
                                 ? (kNatPmpResponseBit | kNatPmpOpcodePublicAddress)
                                 : (kNatPmpResponseBit | kNatPmpOpcodeMapUdp);
    if (size < 8 || response[0] != kNatPmpVersion || response[1] != expected)
    {
        startReceive();
        return;
    }

    retransmit_timer_.cancel();
    const uint16_t result_code = get16(response + 2);
    if (result_code != 0)
    {
        LOG(WARNING) << "NAT-PMP request rejected, result code:" << result_code;
        finishWithFailure(FROM_HERE);
        return;
    }

    if (phase_ == Phase::NATPMP_PUBLIC_ADDRESS)
        onPublicAddressResponse(size);
    else
        onMappingResponse(size);
}

void PcpPortMapper::onPublicAddressResponse(size_t size)
{
    if (size < 12)
    {
        LOG(WARNING) << "NAT-PMP public address response is truncated";
        finishWithFailure(FROM_HERE);
        return;
    }
    external_address_ = ipv4Text(state_->buffer.data() + 8);
    if (NetUtils::isPrivateIpAddress(external_address_))
    {
        LOG(INFO) << "NAT-PMP external address is private (double NAT/CGNAT), useless";
        finishWithFailure(FROM_HERE);
        return;
    }
    startPhase(Phase::NATPMP_MAPPING);
}

void PcpPortMapper::onMappingResponse(size_t size)
{
    if (size < 16)
    {
        LOG(WARNING) << "NAT-PMP mapping response is truncated";
        finishWithFailure(FROM_HERE);
        return;
    }
    external_port_ = get16(state_->buffer.data() + 10);
    type_ = Type::NATPMP;
    finished_ = true;
    LOG(INFO) << "NAT-PMP mapping added:" << external_address_ << ":" << external_port_;
    emit sig_ready(external_address_, external_port_);
}

void PcpPortMapper::finishWithFailure(const Location& location)
{
    if (finished_)
        return;
    finished_ = true;
    cancelPending();
    LOG(INFO) << "Gateway port mapping failed (" << location.toString() << ")";
    emit sig_failed();
}

void PcpPortMapper::cancelPending()
{
    asio::error_code error;
    retransmit_timer_.cancel();
    if (socket_.is_open())
        socket_.cancel(error);
}

void PcpPortMapper::sendNow(const uint8_t* data, size_t size)
{
    if (!socket_.is_open())
        return;
    asio::error_code error;
    socket_.send(asio::buffer(data, size), 0, error);
}

} // namespace base
