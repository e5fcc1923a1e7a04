#include "host/storage/database.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <openssl/crypto.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_string.h"
#include "base/files/base_paths.h"
#include "base/logging/logging.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"

namespace host {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kBusyTimeout = 5000ms;
constexpr int64_t kMaxAutoConfirmationInterval = 60000;
constexpr int64_t kDefaultOneTimePasswordExpire = 300000;
constexpr int64_t kMaxOneTimePasswordExpire = 43200000;
constexpr int32_t kMinOneTimePasswordLength = 8;
constexpr int32_t kMaxOneTimePasswordLength = 16;
// Upper-case letters, lower-case letters and digits.
constexpr uint32_t kAllOneTimePasswordCharacters = 7;

const char kCreateUsersTable[] =
    "CREATE TABLE IF NOT EXISTS \"users\" (\"id\" INTEGER UNIQUE,\"name\" TEXT NOT NULL UNIQUE,"
    "\"group\" TEXT NOT NULL,\"salt\" BLOB NOT NULL,\"verifier\" BLOB NOT NULL,\"sessions\" INTEGER DEFAULT "
    "0,"
    "\"flags\" INTEGER DEFAULT 0,PRIMARY KEY(\"id\" AUTOINCREMENT))";
const char kCreateSettingsTable[] =
    "CREATE TABLE IF NOT EXISTS \"settings\" (\"name\" TEXT PRIMARY KEY NOT NULL,\"value\" TEXT NOT NULL)";

constexpr size_t kPasswordSaltSize = 256;

const char kSelectUsers[] = "SELECT id, name, \"group\", salt, verifier, sessions, flags FROM users";
const char kSelectUserByName[] =
    "SELECT id, name, \"group\", salt, verifier, sessions, flags FROM users WHERE casefold(name)=casefold(?)";
const char kSelectUserById[] =
    "SELECT id, name, \"group\", salt, verifier, sessions, flags FROM users WHERE id=?";

QMutex g_directory_override_mutex;
QString g_directory_override;

// The directory holds the password hash and the SRP verifiers: it is its owner's alone.
// A valid record whose name is not of the one-time user's form.
bool isStorable(const base::User& user)
{
    if (!user.isValid() || user.name.startsWith('#'))
    {
        LOG(ERROR) << "Not valid user";
        return false;
    }
    return true;
}

// Brings an entry that others may read or write to |mode|, through a descriptor opened without
// following a link: a link is left as it is, and so is what it points to.
bool restrictMode(const QString& path, int open_flags, mode_t mode)
{
    const QByteArray native_path = QFile::encodeName(path);
    const int fd = ::open(native_path.constData(), open_flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ELOOP)
            return true;
        PLOG(ERROR) << "Unable to open for a permission check:" << path;
        return false;
    }
    struct stat info;
    bool result = fstat(fd, &info) == 0;
    if (result && (info.st_mode & 07777 & ~mode) != 0)
    {
        result = fchmod(fd, mode) == 0;
        if (result)
            LOG(WARNING) << "Permissions were too open, now owner-only:" << path;
    }
    if (!result)
        PLOG(ERROR) << "Unable to set owner-only permissions:" << path;
    close(fd);
    return result;
}

bool createPrivateDirectory(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    const QByteArray native_path = QFile::encodeName(path);
    if (mkdir(native_path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return chmod(native_path.constData(), 0700) == 0;
}

// SQLite would create the file with the process's default mode; its journals take the mode of the
// file, so creating it owner-only here covers them too.
bool createPrivateFile(const QString& path)
{
    const QByteArray native_path = QFile::encodeName(path);
    const int fd =
        ::open(native_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        if (errno == EEXIST)
            return restrictMode(path, O_RDONLY, 0600);
        PLOG(ERROR) << "Unable to create database file:" << path;
        return false;
    }
    const bool result = fchmod(fd, 0600) == 0;
    if (!result)
        PLOG(ERROR) << "Unable to set permissions of database file:" << path;
    close(fd);
    return result;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// True only for a signed 32-bit decimal number that is not 0.
bool readBool(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value != 0;
}

base::User readUser(const base::SqlQuery& query)
{
    base::User user;
    user.id = query.columnInt64(0);
    user.name = query.columnText(1);
    user.group = query.columnText(2);
    user.salt = query.columnBlob(3);
    user.verifier = query.columnBlob(4);
    user.sessions = static_cast<uint32_t>(query.columnInt64(5));
    user.flags = static_cast<uint32_t>(query.columnInt64(6));
    return user;
}

base::User firstUser(base::SqlQuery& query)
{
    return query.next() == base::SqlQuery::ROW ? readUser(query) : base::User::kInvalidUser;
}

// Name, group, salt, verifier, sessions and flags, in the order of the INSERT and UPDATE statements.
void addUserValues(base::SqlQuery& query, const base::User& user)
{
    query.addText(user.name)
        .addText(user.group)
        .addBlob(user.salt)
        .addBlob(user.verifier)
        .addUInt64(user.sessions)
        .addUInt64(user.flags);
}

} // namespace

// static
Database& Database::instance()
{
    thread_local Database database;
    if (!database.isValid())
        database.openDatabase();
    return database;
}

// static
QString Database::directoryPath()
{
    {
        QMutexLocker locker(&g_directory_override_mutex);
        if (!g_directory_override.isEmpty())
            return g_directory_override;
    }
    const QString config_dir = base::BasePaths::appConfigDir();
    if (config_dir.isEmpty())
        return QString();
    return config_dir + "/secure";
}

// static
QString Database::filePath()
{
    const QString directory = directoryPath();
    if (directory.isEmpty())
        return QString();
    return directory + "/host.db3";
}

// static
void Database::setDirectoryPathForTesting(const QString& path)
{
    QMutexLocker locker(&g_directory_override_mutex);
    g_directory_override = path;
}

bool Database::checkValid() const
{
    if (isValid())
        return true;
    LOG(ERROR) << "Database is not valid";
    return false;
}

bool Database::openDatabase()
{
    const QString directory = directoryPath();
    if (directory.isEmpty())
    {
        LOG(ERROR) << "Invalid directory path";
        return false;
    }

    const QFileInfo directory_info(directory);
    if (directory_info.exists())
    {
        if (!directory_info.isDir())
        {
            LOG(ERROR) << "Unable to create directory for database. Need to delete file:" << directory;
            return false;
        }
        if (!restrictMode(directory, O_RDONLY | O_DIRECTORY, 0700))
            return false;
    }
    else if (!createPrivateDirectory(directory))
    {
        LOG(ERROR) << "Unable to create directory for database";
        return false;
    }

    const QString file = filePath();
    if (file.isEmpty())
    {
        LOG(ERROR) << "Invalid file path";
        return false;
    }
    return open(file);
}

bool Database::open(const QString& path)
{
    if (path.isEmpty())
    {
        LOG(ERROR) << "Invalid file path";
        return false;
    }

    const bool exists = QFileInfo::exists(path);
    LOG(INFO) << (exists ? "Opening" : "Creating") << "database:" << path;
    if (!createPrivateFile(path))
        return false;

    if (!db_.open(path, kBusyTimeout))
        return false;

    if (!db_.exec("PRAGMA secure_delete = ON"))
        LOG(WARNING) << "Unable to enable secure_delete:" << db_.lastError();

    {
        base::SqlQuery quick_check(db_, "PRAGMA quick_check");
        if (quick_check.next() != base::SqlQuery::ROW)
        {
            LOG(WARNING) << "Unable to run quick_check:" << db_.lastError();
        }
        else
        {
            const QString result = quick_check.columnText(0);
            if (result != "ok")
                LOG(ERROR) << "Database integrity check failed:" << result;
        }
    }

    if (!createTables())
    {
        db_.close();
        return false;
    }
    return true;
}

bool Database::createTables()
{
    if (!db_.exec(kCreateUsersTable))
    {
        LOG(ERROR) << "Unable to create users table:" << db_.lastError();
        return false;
    }
    if (!db_.exec(kCreateSettingsTable))
    {
        LOG(ERROR) << "Unable to create settings table:" << db_.lastError();
        return false;
    }
    return true;
}

std::optional<QString> Database::readSettingRow(const QString& name) const
{
    if (!checkValid())
        return std::nullopt;

    base::SqlQuery query(db_, "SELECT value FROM settings WHERE name=?");
    query.addText(name);
    switch (query.next())
    {
        case base::SqlQuery::ROW: return query.columnText(0);
        case base::SqlQuery::DONE: return QString();
        default: return std::nullopt;
    }
}

QString Database::readSetting(const QString& name) const
{
    return readSettingRow(name).value_or(QString());
}

bool Database::writeSetting(const QString& name, const QString& value)
{
    if (!checkValid())
        return false;

    base::SqlQuery query(db_, "INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)");
    query.addText(name).addText(value.isNull() ? QStringLiteral("") : value);
    if (!query.exec())
    {
        LOG(ERROR) << "Unable to execute query:" << db_.lastError();
        return false;
    }
    return true;
}

QByteArray Database::readHexSetting(const char* name) const
{
    return QByteArray::fromHex(readSetting(name).toLatin1());
}

bool Database::writeHexSetting(const char* name, const QByteArray& value)
{
    return writeSetting(name, QString::fromLatin1(value.toHex()));
}

bool Database::writeBoolSetting(const char* name, bool value)
{
    return writeSetting(name, boolText(value));
}

uint16_t Database::tcpPort() const
{
    bool ok = false;
    const uint32_t port = readSetting(kSettingTcpPort).toUInt(&ok, 10);
    // A port that a hand-edited file puts out of range is never cut to 16 bits.
    if (!ok || port < 1 || port > 65535)
        return kDefaultTcpPort;
    return static_cast<uint16_t>(port);
}

bool Database::setTcpPort(uint16_t port)
{
    return writeSetting(kSettingTcpPort, QString::number(port));
}

bool Database::isRouterEnabled() const
{
    return readBool(readSetting(kSettingRouterEnabled));
}

bool Database::setRouterEnabled(bool enable)
{
    return writeBoolSetting(kSettingRouterEnabled, enable);
}

base::Address Database::routerAddress() const
{
    return base::Address::fromString(readSetting(kSettingRouterAddress), kDefaultRouterPort);
}

bool Database::setRouterAddress(const base::Address& address)
{
    return writeSetting(kSettingRouterAddress, address.toString());
}

QByteArray Database::routerPublicKey() const
{
    return readHexSetting(kSettingRouterPublicKey);
}

bool Database::setRouterPublicKey(const QByteArray& public_key)
{
    return writeHexSetting(kSettingRouterPublicKey, public_key);
}

bool Database::connectConfirmation() const
{
    const std::optional<QString> text = readSettingRow(kSettingConnectConfirmation);
    if (!text.has_value())
    {
        LOG(ERROR) << "Unable to read" << kSettingConnectConfirmation
                   << "- every connection needs confirmation";
        return true;
    }
    return readBool(*text);
}

bool Database::setConnectConfirmation(bool enable)
{
    return writeBoolSetting(kSettingConnectConfirmation, enable);
}

Database::NoUserAction Database::noUserAction() const
{
    const std::optional<QString> text = readSettingRow(kSettingNoUserAction);
    if (!text.has_value())
    {
        LOG(ERROR) << "Unable to read" << kSettingNoUserAction << "- unconfirmed connections are rejected";
        return REJECT;
    }
    bool ok = false;
    const int32_t action = text->toInt(&ok, 10);
    return ok ? static_cast<NoUserAction>(action) : ACCEPT;
}

bool Database::setNoUserAction(NoUserAction action)
{
    return writeSetting(kSettingNoUserAction, QString::number(static_cast<int32_t>(action)));
}

std::chrono::milliseconds Database::autoConfirmationInterval() const
{
    bool ok = false;
    const int64_t interval = readSetting(kSettingAutoConfirmationInterval).toLongLong(&ok, 10);
    if (!ok)
        return 0ms;
    return std::chrono::milliseconds(std::clamp<int64_t>(interval, 0, kMaxAutoConfirmationInterval));
}

bool Database::setAutoConfirmationInterval(std::chrono::milliseconds interval)
{
    return writeSetting(kSettingAutoConfirmationInterval, QString::number(interval.count()));
}

bool Database::oneTimePassword() const
{
    const QString text = readSetting(kSettingOneTimePassword);
    if (text.isEmpty())
        return true;
    return readBool(text);
}

bool Database::setOneTimePassword(bool enable)
{
    return writeBoolSetting(kSettingOneTimePassword, enable);
}

std::chrono::milliseconds Database::oneTimePasswordExpire() const
{
    bool ok = false;
    int64_t expire = readSetting(kSettingOneTimePasswordExpire).toLongLong(&ok, 10);
    if (!ok)
        expire = kDefaultOneTimePasswordExpire;
    return std::chrono::milliseconds(std::clamp<int64_t>(expire, 0, kMaxOneTimePasswordExpire));
}

bool Database::setOneTimePasswordExpire(std::chrono::milliseconds expire)
{
    return writeSetting(kSettingOneTimePasswordExpire, QString::number(expire.count()));
}

int32_t Database::oneTimePasswordLength() const
{
    bool ok = false;
    const int32_t length = readSetting(kSettingOneTimePasswordLength).toInt(&ok, 10);
    if (!ok)
        return kMinOneTimePasswordLength;
    return std::clamp(length, kMinOneTimePasswordLength, kMaxOneTimePasswordLength);
}

bool Database::setOneTimePasswordLength(int32_t length)
{
    return writeSetting(kSettingOneTimePasswordLength, QString::number(length));
}

uint32_t Database::oneTimePasswordCharacters() const
{
    bool ok = false;
    const uint32_t characters = readSetting(kSettingOneTimePasswordCharacters).toUInt(&ok, 10);
    if (!ok || (characters & kAllOneTimePasswordCharacters) == 0)
        return kAllOneTimePasswordCharacters;
    return characters;
}

bool Database::setOneTimePasswordCharacters(uint32_t characters)
{
    return writeSetting(kSettingOneTimePasswordCharacters, QString::number(characters));
}

QByteArray Database::seedKey() const
{
    return readHexSetting(kSettingSeedKey);
}

bool Database::setSeedKey(const QByteArray& seed_key)
{
    return writeHexSetting(kSettingSeedKey, seed_key);
}

QByteArray Database::hostKey() const
{
    return readHexSetting(kSettingHostKey);
}

bool Database::setHostKey(const QByteArray& host_key)
{
    return writeHexSetting(kSettingHostKey, host_key);
}

QByteArray Database::passwordHash() const
{
    return readHexSetting(kSettingPasswordHash);
}

bool Database::setPasswordHash(const QByteArray& hash)
{
    return writeHexSetting(kSettingPasswordHash, hash);
}

QByteArray Database::passwordHashSalt() const
{
    return readHexSetting(kSettingPasswordHashSalt);
}

bool Database::setPasswordHashSalt(const QByteArray& salt)
{
    return writeHexSetting(kSettingPasswordHashSalt, salt);
}

base::User Database::findUser(const QString& name) const
{
    if (!checkValid())
        return base::User::kInvalidUser;

    base::SqlQuery query(db_, kSelectUserByName);
    query.addText(name);
    return firstUser(query);
}

base::User Database::findUser(int64_t id) const
{
    if (!checkValid())
        return base::User::kInvalidUser;

    base::SqlQuery query(db_, kSelectUserById);
    query.addInt64(id);
    return firstUser(query);
}

std::optional<QList<base::User>> Database::userList() const
{
    if (!checkValid())
        return std::nullopt;

    QList<base::User> users;
    base::SqlQuery query(db_, kSelectUsers);
    base::SqlQuery::StepResult result;
    while ((result = query.next()) == base::SqlQuery::ROW)
        users.append(readUser(query));
    if (result != base::SqlQuery::DONE)
    {
        LOG(ERROR) << "Unable to read users:" << db_.lastError();
        return std::nullopt;
    }
    return users;
}

bool Database::isUserNameFree(const QString& name, std::optional<int64_t> except_id)
{
    base::SqlQuery query(db_, except_id ? "SELECT 1 FROM users WHERE casefold(name)=casefold(?) AND id!=?"
                                        : "SELECT 1 FROM users WHERE casefold(name)=casefold(?)");
    query.addText(name);
    if (except_id)
        query.addInt64(*except_id);

    switch (query.next())
    {
        case base::SqlQuery::DONE: return true;
        case base::SqlQuery::ROW: LOG(ERROR) << "User name already exists:" << name; return false;
        default: LOG(ERROR) << "Unable to execute query:" << db_.lastError(); return false;
    }
}

bool Database::addUser(const base::User& user)
{
    if (!checkValid())
        return false;
    if (!isStorable(user))
        return false;
    if (!isUserNameFree(user.name, std::nullopt))
        return false;

    base::SqlQuery query(db_, "INSERT INTO users (id, name, \"group\", salt, verifier, sessions, flags) "
                              "VALUES (NULL, ?, ?, ?, ?, ?, ?)");
    addUserValues(query, user);
    if (!query.exec())
    {
        LOG(ERROR) << "Unable to execute query:" << db_.lastError();
        return false;
    }
    return true;
}

bool Database::modifyUser(const base::User& user)
{
    if (!checkValid())
        return false;
    if (!isStorable(user))
        return false;
    if (!isUserNameFree(user.name, user.id))
        return false;

    base::SqlQuery query(db_, "UPDATE users SET name=?, \"group\"=?, salt=?, verifier=?, sessions=?, flags=? "
                              "WHERE id=?");
    addUserValues(query, user);
    query.addInt64(user.id);
    if (!query.exec())
    {
        LOG(ERROR) << "Unable to execute query:" << db_.lastError();
        return false;
    }
    if (db_.changes() == 0)
    {
        LOG(ERROR) << "No user with id" << user.id;
        return false;
    }
    return true;
}

bool Database::removeUser(int64_t id)
{
    if (!checkValid())
        return false;

    base::SqlQuery query(db_, "DELETE FROM users WHERE id=?");
    query.addInt64(id);
    if (!query.exec())
    {
        LOG(ERROR) << "Unable to execute query:" << db_.lastError();
        return false;
    }
    if (db_.changes() == 0)
    {
        LOG(ERROR) << "No user with id" << id;
        return false;
    }
    return true;
}

bool Database::replaceUsers(const QList<base::User>& users)
{
    if (!checkValid())
        return false;

    base::SqlTransaction transaction(db_);
    if (!in_transaction_ && !transaction.begin(base::SqlDatabase::IMMEDIATE))
    {
        LOG(ERROR) << "Unable to begin transaction";
        return false;
    }

    {
        base::SqlQuery query(db_, "DELETE FROM users");
        if (!query.exec())
        {
            LOG(ERROR) << "Unable to execute query:" << db_.lastError();
            return false;
        }
    }

    for (const base::User& user : users)
    {
        if (!addUser(user))
            return false;
    }

    return in_transaction_ || transaction.commit();
}

bool Database::writeInOneTransaction(const std::function<bool()>& writes)
{
    if (!checkValid() || in_transaction_)
        return false;

    base::SqlTransaction transaction(db_);
    if (!transaction.begin(base::SqlDatabase::IMMEDIATE))
    {
        LOG(ERROR) << "Unable to begin transaction:" << db_.lastError();
        return false;
    }

    in_transaction_ = true;
    const bool written = writes();
    in_transaction_ = false;
    return written && transaction.commit();
}

Database::PasswordProtectionState Database::passwordProtectionState() const
{
    if (!isValid())
        return UNAVAILABLE;

    base::SqlTransaction transaction(db_);
    if (!transaction.begin(base::SqlDatabase::DEFERRED))
    {
        LOG(ERROR) << "Unable to start transaction:" << db_.lastError();
        return UNAVAILABLE;
    }

    // A password that cannot be read is not taken for no password.
    const std::optional<QString> hash = readSettingRow(kSettingPasswordHash);
    if (!hash.has_value())
        return UNAVAILABLE;
    if (QByteArray::fromHex(hash->toLatin1()).isEmpty())
        return NONE;

    const std::optional<QString> salt = readSettingRow(kSettingPasswordHashSalt);
    if (!salt.has_value())
        return UNAVAILABLE;
    return QByteArray::fromHex(salt->toLatin1()).isEmpty() ? NONE : PROTECTED;
}

bool Database::setPassword(const base::SecureString& password)
{
    if (password.isEmpty())
        return false;

    const QByteArray salt = base::Random::byteArray(kPasswordSaltSize);
    if (salt.isEmpty())
        return false;

    const QByteArray hash = base::PasswordHash::hash(base::PasswordHash::SCRYPT, password, salt);
    if (hash.isEmpty())
        return false;

    base::SqlTransaction transaction(db_);
    if (!transaction.begin(base::SqlDatabase::IMMEDIATE))
    {
        LOG(ERROR) << "Unable to start transaction:" << db_.lastError();
        return false;
    }

    if (!setPasswordHash(hash) || !setPasswordHashSalt(salt))
        return false;
    return transaction.commit();
}

void Database::clearPassword()
{
    base::SqlTransaction transaction(db_);
    if (!transaction.begin(base::SqlDatabase::IMMEDIATE))
    {
        LOG(ERROR) << "Unable to start transaction:" << db_.lastError();
        return;
    }

    if (setPasswordHash(QByteArray()) && setPasswordHashSalt(QByteArray()))
        transaction.commit();
}

bool Database::verifyPassword(const base::SecureString& password) const
{
    if (password.isEmpty())
        return false;

    QByteArray salt;
    QByteArray stored_hash;
    {
        base::SqlTransaction transaction(db_);
        if (!transaction.begin(base::SqlDatabase::DEFERRED))
        {
            LOG(ERROR) << "Unable to start transaction:" << db_.lastError();
            return false;
        }
        salt = passwordHashSalt();
        stored_hash = passwordHash();
    }

    if (salt.isEmpty() || stored_hash.isEmpty())
        return false;

    const QByteArray hash = base::PasswordHash::hash(base::PasswordHash::SCRYPT, password, salt);
    return !hash.isEmpty() && hash.size() == stored_hash.size() &&
           CRYPTO_memcmp(hash.constData(), stored_hash.constData(), static_cast<size_t>(hash.size())) == 0;
}

} // namespace host
