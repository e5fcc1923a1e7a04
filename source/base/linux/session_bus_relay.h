#ifndef BASE_LINUX_SESSION_BUS_RELAY_H
#define BASE_LINUX_SESSION_BUS_RELAY_H

#include <QString>

#include <chrono>
#include <cstdint>

namespace base {

// Lets a root process talk to a user's session bus without ever taking the user's ids: a forked
// process drops fully to the user, connects to the bus as the user (a session bus admits its own
// user only) and relays one connection of this process to it, descriptors included. The relay
// rewrites the identity that D-Bus's EXTERNAL login claims (the caller's root id) into the user's,
// which is what the bus sees on the relay's socket. It ends with either side's connection.
class SessionBusRelay
{
public:
    // The longest the relay waits for the bus to take the connection, for this process to connect
    // and for the bus to answer the login; a bus that stalls longer loses the connection.
    static constexpr std::chrono::milliseconds kDeadline { 5000 };

    // Starts the relay to the bus at |bus_address| (a "unix:" address) for |uid| and waits until it
    // is connected to the bus. Returns the D-Bus address of the relay, which only this process may
    // connect to, or an empty string with the reason in |error|.
    static QString start(uint32_t uid, const QString& bus_address, QString* error);

private:
    SessionBusRelay() = delete;
};

} // namespace base

#endif // BASE_LINUX_SESSION_BUS_RELAY_H
