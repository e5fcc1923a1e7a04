#include "host/router/router_config_provider.h"

#include "host/storage/host_user_list.h"

namespace host {

DatabaseConfigProvider::DatabaseConfigProvider(Database& database) : database_(database) {}

DatabaseConfigProvider::~DatabaseConfigProvider() = default;

bool DatabaseConfigProvider::isPortable() const
{
    return false;
}

base::Address DatabaseConfigProvider::routerAddress() const
{
    return database_.routerAddress();
}

QByteArray DatabaseConfigProvider::routerPublicKey() const
{
    return database_.routerPublicKey();
}

bool DatabaseConfigProvider::oneTimePassword() const
{
    return database_.oneTimePassword();
}

uint32_t DatabaseConfigProvider::oneTimePasswordCharacters() const
{
    return database_.oneTimePasswordCharacters();
}

int32_t DatabaseConfigProvider::oneTimePasswordLength() const
{
    return database_.oneTimePasswordLength();
}

std::chrono::milliseconds DatabaseConfigProvider::oneTimePasswordExpire() const
{
    return database_.oneTimePasswordExpire();
}

QByteArray DatabaseConfigProvider::hostKey() const
{
    return database_.hostKey();
}

bool DatabaseConfigProvider::setHostKey(const QByteArray& host_key)
{
    return database_.setHostKey(host_key);
}

std::optional<QList<base::User>> DatabaseConfigProvider::userList() const
{
    return database_.userList();
}

Database::PasswordProtectionState DatabaseConfigProvider::passwordProtectionState() const
{
    return database_.passwordProtectionState();
}

base::SharedPointer<base::UserList> DatabaseConfigProvider::createUserList() const
{
    return base::SharedPointer<base::UserList>(new HostUserList(database_));
}

} // namespace host
