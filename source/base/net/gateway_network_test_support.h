#ifndef BASE_NET_GATEWAY_NETWORK_TEST_SUPPORT_H
#define BASE_NET_GATEWAY_NETWORK_TEST_SUPPORT_H

#include <memory>
#include <string>

#include "base/threading/threading_test_support.h"
#include "testing/network_namespace.h"

namespace base {

// A host network and a gateway network joined by a veth pair: the host is 10.77.1.1 with its
// default route through the gateway at 10.77.1.254. One thread lives in each; tests run the code
// under test on host() and the gateway's servers on gateway().
class GatewayNetwork
{
public:
    static constexpr const char* kHostAddress = "10.77.1.1";
    static constexpr const char* kGatewayAddress = "10.77.1.254";

    GatewayNetwork();
    ~GatewayNetwork();

    // Empty when everything is in place, else what failed.
    const std::string& error() const { return error_; }

    test::NetworkNamespace& hostNamespace() { return host_namespace_; }
    test::NetworkNamespace& gatewayNamespace() { return gateway_namespace_; }
    TestThread& host() { return *host_; }
    TestThread& gateway() { return *gateway_; }

private:
    test::NetworkNamespace host_namespace_ { "host" };
    test::NetworkNamespace gateway_namespace_ { "gateway" };
    std::string error_;
    std::unique_ptr<TestThread> host_;
    std::unique_ptr<TestThread> gateway_;
};

} // namespace base

#endif // BASE_NET_GATEWAY_NETWORK_TEST_SUPPORT_H
