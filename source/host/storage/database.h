#ifndef HOST_STORAGE_DATABASE_H
#define HOST_STORAGE_DATABASE_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/net/address.h"
#include "base/peer/user.h"
#include "base/sql/sql_database.h"

namespace base {
class SecureString;
} // namespace base

namespace host {

inline constexpr char kSettingTcpPort[] = "tcp_port";
inline constexpr char kSettingRouterEnabled[] = "router_enabled";
inline constexpr char kSettingRouterAddress[] = "router_address";
inline constexpr char kSettingRouterPublicKey[] = "router_public_key";
inline constexpr char kSettingConnectConfirmation[] = "connect_confirmation";
inline constexpr char kSettingNoUserAction[] = "no_user_action";
inline constexpr char kSettingAutoConfirmationInterval[] = "auto_confirmation_interval";
inline constexpr char kSettingOneTimePassword[] = "one_time_password";
inline constexpr char kSettingOneTimePasswordExpire[] = "one_time_password_expire";
inline constexpr char kSettingOneTimePasswordLength[] = "one_time_password_length";
inline constexpr char kSettingOneTimePasswordCharacters[] = "one_time_password_characters";
inline constexpr char kSettingSeedKey[] = "seed_key";
inline constexpr char kSettingHostKey[] = "host_key";
inline constexpr char kSettingPasswordHash[] = "password_hash";
inline constexpr char kSettingPasswordHashSalt[] = "password_hash_salt";

// The host's settings and user accounts in one SQLite file. Every thread has its own connection
// (instance()); an object is used only on the thread it belongs to.
class Database
{
public:
    enum NoUserAction : int32_t
    {
        ACCEPT = 0,
        REJECT = 1
    };

    enum PasswordProtectionState
    {
        NONE = 0,
        PROTECTED = 1,
        UNAVAILABLE = 2
    };

    static constexpr uint16_t kDefaultTcpPort = 8050;
    static constexpr uint16_t kDefaultRouterPort = 8061;

    Database() = default;

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The calling thread's database; opening is tried again on every call while it is closed.
    static Database& instance();

    static QString directoryPath();
    static QString filePath();
    // Tests put the database directory into a temporary directory; an empty path restores the
    // real one. Call it before any thread opens its database.
    static void setDirectoryPathForTesting(const QString& path);

    bool isValid() const { return db_.isOpen(); }

    bool openDatabase();
    bool open(const QString& path);

    // A null text when the key has no row or the row cannot be read.
    QString readSetting(const QString& name) const;
    bool writeSetting(const QString& name, const QString& value);

    uint16_t tcpPort() const;
    bool setTcpPort(uint16_t port);

    bool isRouterEnabled() const;
    bool setRouterEnabled(bool enable);

    base::Address routerAddress() const;
    bool setRouterAddress(const base::Address& address);

    QByteArray routerPublicKey() const;
    bool setRouterPublicKey(const QByteArray& public_key);

    // Both fail closed: when the value cannot be read, confirmation is required and a connection
    // nobody can confirm is rejected.
    bool connectConfirmation() const;
    bool setConnectConfirmation(bool enable);
    NoUserAction noUserAction() const;
    bool setNoUserAction(NoUserAction action);

    std::chrono::milliseconds autoConfirmationInterval() const;
    bool setAutoConfirmationInterval(std::chrono::milliseconds interval);

    bool oneTimePassword() const;
    bool setOneTimePassword(bool enable);

    std::chrono::milliseconds oneTimePasswordExpire() const;
    bool setOneTimePasswordExpire(std::chrono::milliseconds expire);

    int32_t oneTimePasswordLength() const;
    bool setOneTimePasswordLength(int32_t length);

    uint32_t oneTimePasswordCharacters() const;
    bool setOneTimePasswordCharacters(uint32_t characters);

    QByteArray seedKey() const;
    bool setSeedKey(const QByteArray& seed_key);

    QByteArray hostKey() const;
    bool setHostKey(const QByteArray& host_key);

    QByteArray passwordHash() const;
    bool setPasswordHash(const QByteArray& hash);

    QByteArray passwordHashSalt() const;
    bool setPasswordHashSalt(const QByteArray& salt);

    // Names match without regard to case (Unicode full case folding). A user that is not found
    // is returned as User::kInvalidUser.
    base::User findUser(const QString& name) const;
    base::User findUser(int64_t id) const;
    // Every user in the order of their ids; nothing when the table cannot be read, which must never
    // pass for an empty list (an export would save no users and its import wipe them).
    std::optional<QList<base::User>> userList() const;

    // Invalid users and names that another user has without regard to case are refused.
    bool addUser(const base::User& user);
    // False also when no user has the id.
    bool modifyUser(const base::User& user);
    bool removeUser(int64_t id);
    // All users at once in one transaction: on any failure the previous users stay as they were.
    bool replaceUsers(const QList<base::User>& users);

    // Runs |writes| as one transaction: all the writes it makes are stored, or none is. A
    // replaceUsers() inside joins it. False when |writes| returns false or nothing could be stored.
    bool writeInOneTransaction(const std::function<bool()>& writes);

    // The settings password guards the settings dialog; only its salted scrypt hash is stored.
    PasswordProtectionState passwordProtectionState() const;
    bool setPassword(const base::SecureString& password);
    void clearPassword();
    bool verifyPassword(const base::SecureString& password) const;

private:
    // Logs when the database is not valid.
    bool checkValid() const;
    bool createTables();
    // nullopt when the database is not valid or the statement fails; a null text for no row.
    std::optional<QString> readSettingRow(const QString& name) const;
    QByteArray readHexSetting(const char* name) const;
    bool writeHexSetting(const char* name, const QByteArray& value);
    bool writeBoolSetting(const char* name, bool value);
    // True when no other user has the name without regard to case; |except_id| is left out.
    bool isUserNameFree(const QString& name, std::optional<int64_t> except_id);

    // Queries need a connection they may step; reading does not change the object's state.
    mutable base::SqlDatabase db_;
    bool in_transaction_ = false;
};

} // namespace host

#endif // HOST_STORAGE_DATABASE_H
