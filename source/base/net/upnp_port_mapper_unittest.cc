#include "base/net/upnp_port_mapper.h"

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "base/net/gateway_network_test_support.h"
#include "base/net/upnp_gateway_test_support.h"

namespace base {

namespace {

using std::chrono::seconds;

class UpnpPortMapperTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(network_.error().empty()) << network_.error();
        ASSERT_TRUE(network_.gateway().call([this] {
            gateway_ = std::make_unique<UpnpGatewayStandIn>(QHostAddress(GatewayNetwork::kGatewayAddress));
            return gateway_->isValid();
        }));
    }
    void TearDown() override
    {
        network_.gateway().call([this] { gateway_.reset(); });
    }

    QStringList actions()
    {
        return network_.gateway().call([this] { return gateway_->actionNames(); });
    }
    // The body of the latest call of |action|.
    QString bodyOf(const QString& action)
    {
        return network_.gateway().call([&] {
            QString body;
            for (const UpnpGatewayStandIn::Action& seen : gateway_->actions())
            {
                if (seen.name == action)
                    body = QString::fromLatin1(seen.body);
            }
            return body;
        });
    }

    GatewayNetwork network_;
    std::unique_ptr<UpnpGatewayStandIn> gateway_;
};

TEST_F(UpnpPortMapperTest, MapsThroughTheGatewayAndRemovesTheMappingWhenDestroyed)
{
    // An independent client first: the stand-in must be an IGD that miniupnpc's own tool accepts.
    ASSERT_TRUE(network_.hostNamespace().exec({ "timeout", "20", "upnpc", "-s" }))
        << network_.hostNamespace().errorText();

    network_.host().call([] {
        ScopedLogCapture log;
        auto mapper = std::make_unique<UpnpPortMapper>();
        QList<std::pair<QString, unsigned short>> ready;
        QObject::connect(mapper.get(), &UpnpPortMapper::sig_ready, mapper.get(),
                         [&](const QString& address, unsigned short port) {
                             ready.append({ address, port });
                         });
        mapper->addUdpMapping(7000);
        EXPECT_TRUE(ready.isEmpty()) << "never from inside the call";
        mapper->addUdpMapping(7001);
        EXPECT_EQ(log.takeCount("UPnP mapping is already in progress"), 1);
        ASSERT_TRUE(test::processEventsUntil([&] { return !ready.isEmpty(); }, seconds(20)));
        EXPECT_EQ(ready.front(), std::make_pair(QString("93.184.216.34"), static_cast<unsigned short>(7000)));
    });
    EXPECT_TRUE(actions().contains("AddPortMapping"));
    EXPECT_TRUE(bodyOf("AddPortMapping").contains("<NewExternalPort>7000</NewExternalPort>"));
    EXPECT_TRUE(bodyOf("AddPortMapping").contains("<NewInternalPort>7000</NewInternalPort>"));
    EXPECT_TRUE(bodyOf("AddPortMapping").contains("<NewInternalClient>10.77.1.1</NewInternalClient>"));
    EXPECT_TRUE(bodyOf("AddPortMapping").contains("<NewProtocol>UDP</NewProtocol>"));
    EXPECT_TRUE(bodyOf("AddPortMapping")
                    .contains("<NewPortMappingDescription>Telvo Remote Desktop</NewPortMappingDescription>"));
    EXPECT_TRUE(bodyOf("AddPortMapping").contains("<NewLeaseDuration>3600</NewLeaseDuration>"));

    // The mapper above was destroyed at the end of its scope; its removal runs on a thread of its own.
    ASSERT_TRUE(test::waitUntil([&] { return actions().contains("DeletePortMapping"); }, seconds(20)));
    EXPECT_TRUE(bodyOf("DeletePortMapping").contains("<NewExternalPort>7000</NewExternalPort>"));
}

TEST_F(UpnpPortMapperTest, RefusedGatewaysAndAMapperThatLeavesEarly)
{
    struct Case
    {
        const char* name;
        std::function<void(UpnpGatewayStandIn&)> setup;
        // miniupnpc refuses reserved external addresses itself; the host's own check stands behind it.
        std::vector<const char*> lines;
        bool adds;
    };
    const Case cases[] = {
        { "behind a carrier-grade NAT",
          [](auto& g) { g.setExternalAddress("100.64.0.1"); },
          { "No connected UPnP IGD found (code:", "IGD external address is private (double NAT/CGNAT)" },
          false },
        { "behind another router",
          [](auto& g) { g.setExternalAddress("192.168.1.2"); },
          { "No connected UPnP IGD found (code:", "IGD external address is private (double NAT/CGNAT)" },
          false },
        { "the port taken by another client",
          [](auto& g) { g.setConflict(true); },
          { "UPNP_AddPortMapping failed: ConflictInMappingEntry" },
          true },
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        network_.gateway().call([&] {
            gateway_.reset();
            gateway_ = std::make_unique<UpnpGatewayStandIn>(QHostAddress(GatewayNetwork::kGatewayAddress));
            test_case.setup(*gateway_);
        });
        const std::string lines = network_.host().call([] {
            ScopedLogCapture log;
            UpnpPortMapper mapper;
            int failed = 0;
            QObject::connect(&mapper, &UpnpPortMapper::sig_failed, &mapper, [&] { ++failed; });
            mapper.addUdpMapping(7100);
            test::processEventsUntil([&] { return failed > 0; }, seconds(20));
            EXPECT_EQ(failed, 1);
            return log.take();
        });
        bool logged = false;
        for (const char* line : test_case.lines)
            logged = logged || lines.find(line) != std::string::npos;
        EXPECT_TRUE(logged);
        EXPECT_EQ(actions().contains("AddPortMapping"), test_case.adds);
        EXPECT_FALSE(actions().contains("DeletePortMapping"));
    }

    // Destroyed while its worker still discovers: the worker removes what it then maps itself.
    network_.gateway().call([&] {
        gateway_.reset();
        gateway_ = std::make_unique<UpnpGatewayStandIn>(QHostAddress(GatewayNetwork::kGatewayAddress));
    });
    network_.host().call([] {
        UpnpPortMapper mapper;
        mapper.addUdpMapping(7200);
    });
    ASSERT_TRUE(test::waitUntil([&] { return actions().contains("DeletePortMapping"); }, seconds(20)));
    EXPECT_EQ(actions().count("AddPortMapping"), 1);
}

} // namespace

} // namespace base
