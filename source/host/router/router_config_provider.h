#ifndef HOST_ROUTER_ROUTER_CONFIG_PROVIDER_H
#define HOST_ROUTER_ROUTER_CONFIG_PROVIDER_H

#include "host/router/router_manager.h"

namespace host {

class Database;

// The router link's settings, read from the host database at every call. Used only on the thread
// whose database it holds.
class DatabaseConfigProvider : public RouterManager::ConfigProvider
{
public:
    explicit DatabaseConfigProvider(Database& database);
    ~DatabaseConfigProvider() override;

    bool isPortable() const override;
    base::Address routerAddress() const override;
    QByteArray routerPublicKey() const override;
    bool oneTimePassword() const override;
    uint32_t oneTimePasswordCharacters() const override;
    int32_t oneTimePasswordLength() const override;
    std::chrono::milliseconds oneTimePasswordExpire() const override;
    QByteArray hostKey() const override;
    bool setHostKey(const QByteArray& host_key) override;
    std::optional<QList<base::User>> userList() const override;
    Database::PasswordProtectionState passwordProtectionState() const override;
    base::SharedPointer<base::UserList> createUserList() const override;

private:
    Database& database_;
};

} // namespace host

#endif // HOST_ROUTER_ROUTER_CONFIG_PROVIDER_H
