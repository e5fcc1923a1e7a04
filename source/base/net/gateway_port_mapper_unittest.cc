#include "base/net/gateway_port_mapper.h"

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "base/net/gateway_network_test_support.h"
#include "base/net/port_mapping_responder_test_support.h"

namespace base {

namespace {

struct MapperRecord
{
    explicit MapperRecord(GatewayPortMapper* mapper)
    {
        QObject::connect(mapper, &GatewayPortMapper::sig_ready, mapper,
                         [this](const QString& address, unsigned short port) {
                             ready.append({ address, port });
                         });
        QObject::connect(mapper, &GatewayPortMapper::sig_failed, mapper, [this] { ++failed; });
    }
    QList<std::pair<QString, unsigned short>> ready;
    int failed = 0;
};

TEST(GatewayPortMapperTest, MethodsAreTriedInOrderAsTheMaskAllows)
{
    // A network without a default route: PCP and NAT-PMP fail inside the call.
    test::NetworkNamespace isolated("no-gateway");
    ASSERT_TRUE(isolated.isValid()) << isolated.errorText();
    TestThread thread;
    ASSERT_TRUE(thread.call([&] { return isolated.enter(); })) << isolated.errorText();

    thread.call([] {
        ScopedLogCapture log;
        {
            GatewayPortMapper mapper;
            MapperRecord record(&mapper);
            mapper.addUdpMapping(5000, 1 | 2);
            EXPECT_EQ(record.failed, 1) << "no method allowed: failed from inside the call";
        }
        {
            GatewayPortMapper mapper;
            MapperRecord record(&mapper);
            mapper.addUdpMapping(5000, PcpPortMapper::kMethodPcp | PcpPortMapper::kMethodNatPmp);
            EXPECT_EQ(record.failed, 1) << "without UPnP the PCP failure is the end";
            EXPECT_EQ(log.takeCount("No default gateway found"), 1);
            EXPECT_EQ(log.takeCount("UPnP"), 0);
        }
        {
            GatewayPortMapper mapper;
            MapperRecord record(&mapper);
            mapper.addUdpMapping(5000, GatewayPortMapper::kAllMethods);
            EXPECT_EQ(record.failed, 0) << "UPnP runs on";
            mapper.addUdpMapping(5001, GatewayPortMapper::kAllMethods);
            EXPECT_EQ(log.takeCount("Port mapping is already in progress"), 1);
            ASSERT_TRUE(
                test::processEventsUntil([&] { return record.failed > 0; }, std::chrono::seconds(10)));
            EXPECT_EQ(record.failed, 1);
            EXPECT_EQ(log.takeCount("No UPnP devices discovered (error:"), 1);
        }
    });
}

TEST(GatewayPortMapperTest, MappingLastsAsLongAsTheMapper)
{
    GatewayNetwork network;
    ASSERT_TRUE(network.error().empty()) << network.error();
    std::unique_ptr<PortMappingResponder> responder;
    ASSERT_TRUE(network.gateway().call([&] {
        responder = std::make_unique<PortMappingResponder>(QHostAddress(GatewayNetwork::kGatewayAddress));
        return responder->isValid();
    }));

    network.host().call([] {
        auto mapper = std::make_unique<GatewayPortMapper>();
        MapperRecord record(mapper.get());
        mapper->addUdpMapping(6000, GatewayPortMapper::kAllMethods);
        ASSERT_TRUE(test::processEventsUntil([&] { return !record.ready.isEmpty(); }));
        EXPECT_EQ(record.ready.front(),
                  std::make_pair(QString("203.0.113.9"), static_cast<unsigned short>(16000)));
        mapper.reset();
    });

    const QList<QByteArray> requests = network.gateway().call([&] {
        test::processEventsUntil([&] { return responder->requests().size() >= 2; });
        return responder->requests();
    });
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].mid(4, 4), QByteArray(4, 0)) << "the mapper's end deletes the mapping";
    network.gateway().call([&] { responder.reset(); });
}

} // namespace

} // namespace base
