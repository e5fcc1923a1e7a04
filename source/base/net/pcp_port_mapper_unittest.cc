#include "base/net/pcp_port_mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "base/logging/log_capture_test_support.h"
#include "base/net/gateway_network_test_support.h"
#include "base/net/port_mapping_responder_test_support.h"

namespace base {

namespace {

using Responder = PortMappingResponder;
using std::chrono::milliseconds;

constexpr unsigned short kLocalPort = 4321;

uint32_t get32(const QByteArray& in, int offset)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<uint8_t>(in[offset + i]);
    return value;
}

uint16_t get16(const QByteArray& in, int offset)
{
    return static_cast<uint16_t>(get32(in, offset) >> 16);
}

struct Outcome
{
    std::optional<std::pair<QString, unsigned short>> ready;
    int failed = 0;
};

// A mapper on the host's thread and the responder on the gateway's; the test thread only waits.
class PcpPortMapperTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(network_.error().empty()) << network_.error();
        ASSERT_TRUE(network_.gateway().call([this] {
            responder_ = std::make_unique<Responder>(QHostAddress(GatewayNetwork::kGatewayAddress));
            return responder_->isValid();
        }));
    }
    void TearDown() override
    {
        destroyMapper();
        network_.gateway().call([this] { responder_.reset(); });
    }

    void configure(const std::function<void(Responder&)>& setup)
    {
        network_.gateway().call([&] { setup(*responder_); });
    }
    // A fresh mapper and gateway for the next case.
    void restart(const std::function<void(Responder&)>& setup)
    {
        destroyMapper();
        {
            std::scoped_lock lock(mutex_);
            outcome_ = Outcome();
        }
        network_.gateway().call([&] {
            responder_.reset();
            // The port of the previous one may take a moment to be free again.
            test::waitUntil([this] {
                responder_ = std::make_unique<Responder>(QHostAddress(GatewayNetwork::kGatewayAddress));
                return responder_->isValid();
            });
            setup(*responder_);
        });
    }
    PcpPortMapper::Type mapperType()
    {
        return network_.host().call([this] { return mapper_->type(); });
    }
    QList<QByteArray> requests()
    {
        return network_.gateway().call([this] { return responder_->requests(); });
    }

    void startMapper(unsigned int methods)
    {
        network_.host().call([this, methods] {
            mapper_ = std::make_unique<PcpPortMapper>();
            QObject::connect(mapper_.get(), &PcpPortMapper::sig_ready, mapper_.get(),
                             [this](const QString& address, unsigned short port) {
                                 std::scoped_lock lock(mutex_);
                                 outcome_.ready = std::make_pair(address, port);
                             });
            QObject::connect(mapper_.get(), &PcpPortMapper::sig_failed, mapper_.get(), [this] {
                std::scoped_lock lock(mutex_);
                ++outcome_.failed;
            });
            mapper_->addUdpMapping(kLocalPort, methods);
        });
    }
    void destroyMapper()
    {
        network_.host().call([this] { mapper_.reset(); });
    }
    Outcome waitForOutcome(milliseconds timeout = std::chrono::seconds(20))
    {
        test::waitUntil(
            [this] {
                std::scoped_lock lock(mutex_);
                return outcome_.ready.has_value() || outcome_.failed > 0;
            },
            timeout);
        std::scoped_lock lock(mutex_);
        return outcome_;
    }
    bool waitForRequests(qsizetype count)
    {
        return test::waitUntil([&] { return requests().size() >= count; });
    }

    GatewayNetwork network_;
    std::unique_ptr<Responder> responder_;
    std::unique_ptr<PcpPortMapper> mapper_;
    std::mutex mutex_;
    Outcome outcome_;
};

TEST_F(PcpPortMapperTest, PcpMapsAndDeletesWhatItMapped)
{
    startMapper(PcpPortMapper::kMethodPcp | PcpPortMapper::kMethodNatPmp);
    const Outcome outcome = waitForOutcome();
    ASSERT_TRUE(outcome.ready.has_value());
    EXPECT_EQ(*outcome.ready,
              std::make_pair(QString("203.0.113.9"), static_cast<unsigned short>(kLocalPort + 10000)));
    EXPECT_EQ(outcome.failed, 0);

    const QByteArray request = requests().front();
    ASSERT_EQ(request.size(), 60);
    EXPECT_EQ(request[0], 2);
    EXPECT_EQ(request[1], 1);
    EXPECT_EQ(get32(request, 4), 3600u);
    EXPECT_EQ(request.mid(8, 16), QByteArray::fromHex("00000000000000000000ffff0a4d0101"))
        << "::ffff:10.77.1.1";
    EXPECT_EQ(request[36], 17);
    EXPECT_EQ(get16(request, 40), kLocalPort);
    EXPECT_EQ(get16(request, 42), kLocalPort);
    EXPECT_EQ(request.mid(44, 16), QByteArray::fromHex("00000000000000000000ffff00000000"))
        << "the IPv4 any address, not the IPv6 one";

    destroyMapper();
    ASSERT_TRUE(waitForRequests(2));
    const QByteArray deletion = requests().at(1);
    ASSERT_EQ(deletion.size(), 60);
    EXPECT_EQ(get32(deletion, 4), 0u) << "lifetime 0 deletes";
    EXPECT_EQ(deletion.mid(24, 12), request.mid(24, 12)) << "the nonce of the mapping";
    EXPECT_NE(request.mid(24, 12), QByteArray(12, 0));
}

TEST_F(PcpPortMapperTest, NatPmpAfterPcpIsRefusedAndItsDeletion)
{
    ScopedLogCapture log;
    configure([](Responder& responder) { responder.setPcpMode(Responder::PcpMode::REJECT, 2); });
    startMapper(PcpPortMapper::kMethodPcp | PcpPortMapper::kMethodNatPmp);
    const Outcome outcome = waitForOutcome();
    ASSERT_TRUE(outcome.ready.has_value());
    EXPECT_EQ(*outcome.ready,
              std::make_pair(QString("203.0.113.9"), static_cast<unsigned short>(kLocalPort + 10000)));
    EXPECT_EQ(log.takeCount("Gateway rejected PCP (result code 2 ), falling back to NAT-PMP"), 1);

    QList<QByteArray> sent = requests();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1], QByteArray("\0\0", 2));
    EXPECT_EQ(sent[2].size(), 12);
    EXPECT_EQ(get32(sent[2], 8), 3600u);

    destroyMapper();
    ASSERT_TRUE(waitForRequests(4));
    const QByteArray deletion = requests().at(3);
    ASSERT_EQ(deletion.size(), 12);
    EXPECT_EQ(get16(deletion, 4), kLocalPort);
    EXPECT_EQ(get16(deletion, 6), 0u);
    EXPECT_EQ(get32(deletion, 8), 0u);
}

TEST_F(PcpPortMapperTest, PrivateOrForeignExternalAddressesFail)
{
    struct Case
    {
        const char* name;
        unsigned int methods;
        std::function<void(Responder&)> setup;
        const char* line;
        // Requests the gateway sees up to and including the failure.
        int requests;
        bool pcp_deletion;
    };
    const Case cases[] = {
        { "PCP behind a carrier-grade NAT", PcpPortMapper::kMethodPcp,
          [](Responder& r) { r.setExternalAddress("100.64.0.1"); },
          "PCP external address is private (double NAT/CGNAT), useless", 2, true },
        { "PCP with an IPv6 external address", PcpPortMapper::kMethodPcp,
          [](Responder& r) { r.setPcpMode(Responder::PcpMode::IPV6_ADDRESS); },
          "PCP external address is private (double NAT/CGNAT), useless", 2, true },
        { "NAT-PMP behind another NAT", PcpPortMapper::kMethodNatPmp,
          [](Responder& r) { r.setExternalAddress("10.0.0.1"); },
          "NAT-PMP external address is private (double NAT/CGNAT), useless", 1, false },
        { "NAT-PMP mapping reply of 12 bytes", 0,
          [](Responder& r) { r.setNatPmpMode(Responder::NatPmpMode::TRUNCATED_MAPPING); },
          "NAT-PMP mapping response is truncated", 2, false },
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ScopedLogCapture log;
        restart(test_case.setup);
        startMapper(test_case.methods);
        const Outcome outcome = waitForOutcome();
        EXPECT_FALSE(outcome.ready.has_value());
        EXPECT_EQ(outcome.failed, 1);
        const std::string lines = log.take();
        EXPECT_NE(lines.find(test_case.line), std::string::npos);
        EXPECT_NE(lines.find("Gateway port mapping failed ("), std::string::npos);

        // A mapping the gateway made anyway is deleted at once, and the mapper deletes nothing later.
        destroyMapper();
        test::waitUntil([] { return false; }, milliseconds(200));
        const QList<QByteArray> sent = requests();
        ASSERT_EQ(sent.size(), test_case.requests);
        if (test_case.pcp_deletion)
        {
            EXPECT_EQ(sent.back().size(), 60);
            EXPECT_EQ(get32(sent.back(), 4), 0u);
        }
    }
}

TEST_F(PcpPortMapperTest, RetransmitsAndIgnoresForeignReplies)
{
    // A reply with another nonce is not the gateway's answer to this mapper; the right one after it
    // is. (A loaded machine may see a retransmission before it, of the same request.)
    configure([](Responder& responder) { responder.setPcpMode(Responder::PcpMode::WRONG_NONCE_FIRST); });
    startMapper(PcpPortMapper::kMethodPcp);
    EXPECT_TRUE(waitForOutcome().ready.has_value());
    ASSERT_FALSE(requests().isEmpty());
    for (const QByteArray& request : requests())
        EXPECT_EQ(request, requests().front());

    // A gateway that answers only with other nonces is as good as silent: four requests at 0, 250,
    // 750 and 1750 ms, then the end at 3750 ms, with no NAT-PMP when only PCP is allowed.
    restart([](Responder& responder) { responder.setPcpMode(Responder::PcpMode::WRONG_NONCE_ONLY); });
    const auto started = std::chrono::steady_clock::now();
    startMapper(PcpPortMapper::kMethodPcp);
    const Outcome outcome = waitForOutcome();
    const auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_GE(elapsed, milliseconds(3700));
    const QList<QByteArray> sent = requests();
    ASSERT_EQ(sent.size(), 4);
    for (const QByteArray& request : sent)
        EXPECT_EQ(request, sent.front());

    // A NAT-PMP-only gateway answers PCP with its 8-byte "unsupported version", too short for a PCP
    // header: PCP runs out its retransmissions, then NAT-PMP maps.
    restart([](Responder& responder) { responder.setPcpMode(Responder::PcpMode::UNSUPPORTED_VERSION); });
    const auto fallback_started = std::chrono::steady_clock::now();
    startMapper(PcpPortMapper::kMethodPcp | PcpPortMapper::kMethodNatPmp);
    EXPECT_TRUE(waitForOutcome().ready.has_value());
    EXPECT_GE(std::chrono::steady_clock::now() - fallback_started, milliseconds(3700));
    EXPECT_EQ(mapperType(), PcpPortMapper::Type::NATPMP);
}

TEST_F(PcpPortMapperTest, ResponderAnswersAnIndependentClient)
{
    // Debian's natpmpc checks that the stand-in speaks the published protocol.
    ASSERT_TRUE(
        network_.hostNamespace().exec({ "timeout", "10", "natpmpc", "-g", GatewayNetwork::kGatewayAddress,
                                        "-a", "4000", "4000", "udp", "60" }))
        << network_.hostNamespace().errorText();
    EXPECT_FALSE(requests().isEmpty());
}

} // namespace

} // namespace base
