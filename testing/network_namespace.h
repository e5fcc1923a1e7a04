#ifndef TESTING_NETWORK_NAMESPACE_H
#define TESTING_NETWORK_NAMESPACE_H

#include <string>
#include <vector>

namespace test {

// A network namespace of its own (`ip netns`), deleted with the object; its name carries the
// process id so that parallel test programs never meet. A thread that enters it sees only its
// interfaces, routes and sockets, so one test program can put a host, a gateway and a console in
// separate networks. Needs root and iproute2: isValid() is false, with errorText() saying why.
class NetworkNamespace
{
public:
    explicit NetworkNamespace(const std::string& tag);
    ~NetworkNamespace();

    NetworkNamespace(const NetworkNamespace&) = delete;
    NetworkNamespace& operator=(const NetworkNamespace&) = delete;

    bool isValid() const { return fd_ != -1; }
    const std::string& name() const { return name_; }
    const std::string& errorText() const { return error_; }

    // Runs "ip -n <name> <args>"; false with errorText() set on failure.
    bool ip(const std::vector<std::string>& args);
    // Runs a program inside the namespace ("ip netns exec"); false with errorText() set on failure.
    bool exec(const std::vector<std::string>& command);

    // Moves the calling thread into the namespace (only that thread).
    bool enter();

    // A veth pair between two namespaces, each end up with its address (CIDR text).
    static bool link(NetworkNamespace& a, const std::string& a_address, NetworkNamespace& b,
                     const std::string& b_address);

private:
    bool run(const std::vector<std::string>& command);

    std::string name_;
    std::string error_;
    int fd_ = -1;
};

} // namespace test

#endif // TESTING_NETWORK_NAMESPACE_H
