#ifndef BASE_NET_PORT_MAPPING_RESPONDER_TEST_SUPPORT_H
#define BASE_NET_PORT_MAPPING_RESPONDER_TEST_SUPPORT_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QUdpSocket>

#include <cstdint>

namespace base {

// A gateway's PCP (RFC 6887, MAP only) and NAT-PMP (RFC 6886) server on port 5351 of |address|,
// with faults a test can switch on. It records every request. Lives on the creating thread.
class PortMappingResponder
{
public:
    enum class PcpMode
    {
        ANSWER,
        SILENT,
        // Answers as a NAT-PMP-only server does: version 0, "unsupported version".
        UNSUPPORTED_VERSION,
        REJECT,
        // A wrong nonce first, then the right answer.
        WRONG_NONCE_FIRST,
        // Only answers with a wrong nonce, as for another client's requests.
        WRONG_NONCE_ONLY,
        // An external address that is not an IPv4-mapped one.
        IPV6_ADDRESS
    };
    enum class NatPmpMode
    {
        ANSWER,
        SILENT,
        TRUNCATED_MAPPING
    };

    explicit PortMappingResponder(const QHostAddress& address);

    bool isValid() const { return valid_; }
    void setPcpMode(PcpMode mode, uint8_t result_code = 0)
    {
        pcp_mode_ = mode;
        pcp_result_code_ = result_code;
    }
    void setNatPmpMode(NatPmpMode mode) { natpmp_mode_ = mode; }
    // The gateway's external address (IPv4 text).
    void setExternalAddress(const QString& address) { external_address_ = QHostAddress(address); }
    // Assigned external port = internal port + offset.
    static constexpr uint16_t kPortOffset = 10000;

    const QList<QByteArray>& requests() const { return requests_; }

private:
    void onReadyRead();
    void answerPcp(const QByteArray& request, const QHostAddress& to, quint16 port);
    void answerNatPmp(const QByteArray& request, const QHostAddress& to, quint16 port);

    QUdpSocket socket_;
    bool valid_ = false;
    PcpMode pcp_mode_ = PcpMode::ANSWER;
    uint8_t pcp_result_code_ = 0;
    NatPmpMode natpmp_mode_ = NatPmpMode::ANSWER;
    QHostAddress external_address_ { QString("203.0.113.9") };
    QList<QByteArray> requests_;
};

} // namespace base

#endif // BASE_NET_PORT_MAPPING_RESPONDER_TEST_SUPPORT_H
