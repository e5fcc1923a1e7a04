#ifndef HOST_ROUTER_MANAGER_H
#define HOST_ROUTER_MANAGER_H

#include <QByteArray>
#include <QList>

#include <chrono>
#include <cstdint>

#include "base/net/address.h"
#include "base/peer/user.h"
#include "base/peer/user_list.h"
#include "base/shared_pointer.h"
#include "host/database.h"

namespace host {

// The host's link to the router.
class RouterManager
{
public:
    // Where the link reads its settings and stores the host key that the router issues.
    class ConfigProvider
    {
    public:
        virtual ~ConfigProvider() = default;

        // A portable host records nothing about itself and sends no telemetry.
        virtual bool isPortable() const = 0;
        virtual base::Address routerAddress() const = 0;
        virtual QByteArray routerPublicKey() const = 0;
        virtual bool oneTimePassword() const = 0;
        virtual uint32_t oneTimePasswordCharacters() const = 0;
        virtual int32_t oneTimePasswordLength() const = 0;
        // 0 or less: the one-time password is not renewed by time.
        virtual std::chrono::milliseconds oneTimePasswordExpire() const = 0;
        virtual QByteArray hostKey() const = 0;
        virtual bool setHostKey(const QByteArray& host_key) = 0;
        virtual QList<base::User> userList() const = 0;
        virtual Database::PasswordProtectionState passwordProtectionState() const = 0;
        // A new list over the host's users that can also hold the one-time user.
        virtual base::SharedPointer<base::UserList> createUserList() const = 0;
    };
};

} // namespace host

#endif // HOST_ROUTER_MANAGER_H
