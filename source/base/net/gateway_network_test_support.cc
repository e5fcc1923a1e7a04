#include "base/net/gateway_network_test_support.h"

namespace base {

GatewayNetwork::GatewayNetwork()
{
    if (!host_namespace_.isValid() || !gateway_namespace_.isValid())
    {
        error_ = host_namespace_.errorText() + gateway_namespace_.errorText();
        return;
    }
    if (!test::NetworkNamespace::link(host_namespace_, std::string(kHostAddress) + "/24", gateway_namespace_,
                                      std::string(kGatewayAddress) + "/24") ||
        !host_namespace_.ip({ "route", "add", "default", "via", kGatewayAddress }))
    {
        error_ = host_namespace_.errorText() + gateway_namespace_.errorText();
        return;
    }

    host_ = std::make_unique<TestThread>();
    gateway_ = std::make_unique<TestThread>();
    if (!host_->call([this] { return host_namespace_.enter(); }) ||
        !gateway_->call([this] { return gateway_namespace_.enter(); }))
    {
        error_ = host_namespace_.errorText() + gateway_namespace_.errorText();
    }
}

GatewayNetwork::~GatewayNetwork()
{
    // The threads first: nothing may run in a namespace that is being taken down.
    gateway_.reset();
    host_.reset();
}

} // namespace base
