#ifndef BASE_NET_PCP_PORT_MAPPER_H
#define BASE_NET_PCP_PORT_MAPPER_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "base/shared_pointer.h"

namespace base {

class Location;

// Asks the default gateway to forward one external UDP port to a local one, by PCP (RFC 6887, MAP)
// and, as a fall-back or alone, NAT-PMP (RFC 6886), both on the gateway's port 5351. Refuses a
// mapping whose external address is private (a gateway behind another NAT) and deletes the
// mapping it made when destroyed. Maps one port once. Lives on a thread that runs the asio-based
// dispatcher; pending handlers that outlive it find its shared state dead and do nothing.
class PcpPortMapper : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        NONE = 0,
        PCP = 1,
        NATPMP = 2
    };
    Q_ENUM(Type)

    enum class Phase
    {
        PCP = 0,
        NATPMP_PUBLIC_ADDRESS = 1,
        NATPMP_MAPPING = 2
    };
    Q_ENUM(Phase)

    enum class Protocols
    {
        PCP_ONLY = 0,
        NATPMP_ONLY = 1,
        PCP_THEN_NATPMP = 2
    };
    Q_ENUM(Protocols)

    static constexpr uint16_t kGatewayPort = 5351;
    static constexpr unsigned int kMethodPcp = 4;
    static constexpr unsigned int kMethodNatPmp = 8;
    static constexpr uint32_t kLifetime = 3600;
    static constexpr int kMaxRetransmissions = 3;
    static constexpr size_t kPcpMapRequestSize = 60;
    static constexpr size_t kNatPmpMappingRequestSize = 12;

    explicit PcpPortMapper(QObject* parent = nullptr);
    ~PcpPortMapper() override;

    // Ends once with sig_ready or sig_failed, either possibly from inside the call. Only the PCP (4)
    // and NAT-PMP (8) bits of |methods| are read; with neither, NAT-PMP is used.
    void addUdpMapping(unsigned short port, unsigned int methods);

    Type type() const { return type_; }
    Protocols protocols() const { return protocols_; }

signals:
    void sig_ready(const QString& external_address, unsigned short external_port);
    void sig_failed();

private:
    struct IoState
    {
        bool alive = true;
        // Bumped by every phase, so a handler of an earlier phase knows it is stale.
        uint32_t generation = 0;
        std::vector<uint8_t> request;
        std::array<uint8_t, 60> buffer {};
    };

    std::array<uint8_t, kPcpMapRequestSize> makePcpMapRequest(uint32_t lifetime) const;
    std::array<uint8_t, kNatPmpMappingRequestSize> makeNatPmpMappingRequest(uint32_t lifetime,
                                                                            uint16_t external_port) const;
    void startPhase(Phase phase);
    void startReceive();
    void sendRequest();
    void startRetransmitTimer();
    void onRetransmitTimer();
    void onResponse(size_t size);
    void onPcpResponse(size_t size);
    void fallbackToNatPmp();
    void onNatPmpResponse(size_t size);
    void onPublicAddressResponse(size_t size);
    void onMappingResponse(size_t size);
    void finishWithFailure(const Location& location);
    void cancelPending();
    void sendNow(const uint8_t* data, size_t size);

    asio::ip::udp::socket socket_;
    asio::steady_timer retransmit_timer_;
    Type type_ = Type::NONE;
    Phase phase_ = Phase::PCP;
    int retransmissions_ = 0;
    bool finished_ = false;
    Protocols protocols_ = Protocols::PCP_THEN_NATPMP;
    uint16_t internal_port_ = 0;
    uint16_t external_port_ = 0;
    QString external_address_;
    std::array<uint8_t, 16> client_address_ {};
    QByteArray nonce_;
    SharedPointer<IoState> state_;
};

} // namespace base

#endif // BASE_NET_PCP_PORT_MAPPER_H
