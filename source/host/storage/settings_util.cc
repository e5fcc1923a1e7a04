#include "host/storage/settings_util.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "base/logging/logging.h"
#include "base/net/address.h"
#include "base/peer/user.h"
#include "base/strings/bidi_isolate.h"
#include "common/desktop/msg_box.h"
#include "host/router/update_server_address.h"
#include "host/storage/database.h"
#include "host/storage/system_settings.h"

namespace host {

namespace {

// The entries of a warning, each in its own reading order inside the translated sentence.
QString isolatedList(const QStringList& entries)
{
    QStringList isolated;
    for (const QString& entry : entries)
        isolated.append(base::isolate(entry));
    return isolated.join(", ");
}

constexpr int64_t kMaxOneTimePasswordExpireMs = 43200000;
constexpr int32_t kMinOneTimePasswordLength = 8;

// Reads the members of one object of an import file. A member that is absent is not there to be
// applied; one of the wrong type or out of range is left out with a warning, so that it never
// turns into false, 0 or an empty value.
class MemberReader
{
public:
    MemberReader(const QJsonObject& object, QStringList* warnings) : object_(object), warnings_(warnings) {}

    bool has(const char* key) const { return object_.contains(key); }

    std::optional<QString> text(const char* key) const
    {
        if (!has(key))
            return std::nullopt;
        const QJsonValue value = object_.value(key);
        if (!value.isString())
            return skip(key, "is not a string");
        return value.toString();
    }

    std::optional<QByteArray> hex(const char* key) const
    {
        const std::optional<QString> value = text(key);
        if (!value)
            return std::nullopt;
        return QByteArray::fromHex(value->toLatin1());
    }

    std::optional<bool> boolean(const char* key) const
    {
        if (!has(key))
            return std::nullopt;
        const QJsonValue value = object_.value(key);
        if (!value.isBool())
            return skip(key, "is not a boolean");
        return value.toBool();
    }

    std::optional<int64_t> integer(const char* key, int64_t min, int64_t max) const
    {
        if (!has(key))
            return std::nullopt;
        const QJsonValue value = object_.value(key);
        if (!value.isDouble())
            return skip(key, "is not a number");
        const double number = value.toDouble();
        if (std::trunc(number) != number)
            return skip(key, "is not a whole number");
        if (number < double(min) || number > double(max))
            return skip(key, "is out of range");
        return static_cast<int64_t>(number);
    }

private:
    std::nullopt_t skip(const char* key, const char* why) const
    {
        LOG(WARNING) << "Skipping member" << key << why;
        warnings_->append(QString("\"%1\"").arg(key));
        return std::nullopt;
    }

    const QJsonObject object_;
    QStringList* warnings_;
};

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kUint32Max = std::numeric_limits<uint32_t>::max();
// JSON numbers are doubles: whole numbers beyond 2^53 are not exact any more.
constexpr int64_t kExactMax = int64_t(1) << 53;

// Everything an import file asks to change, once the whole file has been checked.
struct ImportPlan
{
    // System settings.
    std::optional<QString> update_channel;
    std::optional<uint32_t> preferred_video_capturer;
    std::optional<bool> application_shutdown_disabled;
    std::optional<bool> auto_update_enabled;
    std::optional<int> update_check_frequency;
    std::optional<std::pair<QString, QByteArray>> update_server;

    // Database.
    std::optional<QByteArray> seed_key;
    std::optional<uint16_t> tcp_port;
    std::optional<bool> router_enabled;
    std::optional<base::Address> router_address;
    std::optional<QByteArray> router_public_key;
    std::optional<bool> connect_confirmation;
    std::optional<int32_t> no_user_action;
    std::optional<int64_t> auto_confirmation_interval;
    std::optional<bool> one_time_password;
    std::optional<int64_t> one_time_password_expire;
    std::optional<int32_t> one_time_password_length;
    std::optional<uint32_t> one_time_password_characters;
    std::optional<QByteArray> password_hash;
    std::optional<QByteArray> password_hash_salt;
    std::optional<QList<base::User>> users;

    QStringList warnings;
};

void planSystemSettings(const QJsonObject& object, ImportPlan* plan)
{
    const MemberReader reader(object, &plan->warnings);

    plan->update_channel = reader.text("update_channel");
    if (auto value = reader.integer("preferred_video_capturer", 0, kUint32Max))
        plan->preferred_video_capturer = static_cast<uint32_t>(*value);
    plan->application_shutdown_disabled = reader.boolean("application_shutdown_disabled");
    plan->auto_update_enabled = reader.boolean("auto_update_enabled");
    if (auto value = reader.integer("update_check_frequency", kInt32Min, kInt32Max))
        plan->update_check_frequency = static_cast<int>(*value);

    if (!reader.has("update_server"))
        return;
    const std::optional<QString> server_member = reader.text("update_server");
    const QString key_text =
        MemberReader(object, &plan->warnings).text("update_public_key").value_or(QString());
    if (!server_member)
        return;

    const QString server = server_member->trimmed();
    const QString key = key_text.trimmed();
    if (server.isEmpty() && key.isEmpty())
    {
        plan->update_server.emplace(QString(), QByteArray());
        return;
    }

    // A server of someone else's is trusted only together with the key its updates are signed with.
    const std::optional<QByteArray> decoded_key = UpdateServerAddress::parseKey(key);
    if (server.isEmpty() || !UpdateServerAddress::isValidServer(server) || !decoded_key)
    {
        LOG(WARNING) << "Skipping invalid update server:" << server;
        plan->warnings.append("\"update_server\"");
        return;
    }
    plan->update_server.emplace(server, *decoded_key);
}

std::optional<base::User> readUser(const QJsonValue& value, QStringList* warnings)
{
    if (!value.isObject())
        return std::nullopt;

    const MemberReader reader(value.toObject(), warnings);
    const std::optional<QString> name = reader.text("name");
    const std::optional<QString> group = reader.text("group");
    const std::optional<QByteArray> salt = reader.hex("salt");
    const std::optional<QByteArray> verifier = reader.hex("verifier");
    const std::optional<int64_t> sessions = reader.integer("sessions", 0, kUint32Max);
    const std::optional<int64_t> flags = reader.integer("flags", 0, kUint32Max);
    if (!name || !group || !salt || !verifier || !sessions || !flags)
        return std::nullopt;

    base::User user;
    user.name = *name;
    user.group = *group;
    user.salt = *salt;
    user.verifier = *verifier;
    user.sessions = static_cast<uint32_t>(*sessions);
    user.flags = static_cast<uint32_t>(*flags);
    if (!user.isValid())
        return std::nullopt;
    return user;
}

void planDatabase(const QJsonObject& object, ImportPlan* plan)
{
    const MemberReader reader(object, &plan->warnings);

    plan->seed_key = reader.hex("seed_key");
    if (auto value = reader.integer("tcp_port", 1, 65535))
        plan->tcp_port = static_cast<uint16_t>(*value);
    plan->router_enabled = reader.boolean("router_enabled");
    if (auto value = reader.text("router_address"))
        plan->router_address = base::Address::fromString(*value, Database::kDefaultRouterPort);
    plan->router_public_key = reader.hex("router_public_key");
    plan->connect_confirmation = reader.boolean("connect_confirmation");
    if (auto value = reader.integer("no_user_action", kInt32Min, kInt32Max))
        plan->no_user_action = static_cast<int32_t>(*value);
    plan->auto_confirmation_interval = reader.integer("auto_confirmation_interval", -kExactMax, kExactMax);
    plan->one_time_password = reader.boolean("one_time_password");
    if (auto value = reader.integer("one_time_password_expire", -kExactMax, kExactMax))
        plan->one_time_password_expire = std::min(*value, kMaxOneTimePasswordExpireMs);
    if (auto value = reader.integer("one_time_password_length", kInt32Min, kInt32Max))
        plan->one_time_password_length = std::max(static_cast<int32_t>(*value), kMinOneTimePasswordLength);
    if (auto value = reader.integer("one_time_password_characters", 0, kUint32Max))
        plan->one_time_password_characters = static_cast<uint32_t>(*value);
    plan->password_hash = reader.hex("password_hash");
    plan->password_hash_salt = reader.hex("password_hash_salt");

    if (!reader.has("users"))
        return;
    const QJsonValue users = object.value("users");
    if (!users.isArray())
    {
        LOG(WARNING) << "Skipping the user list: it is not an array";
        plan->warnings.append("\"users\"");
        return;
    }

    // The accounts are replaced as a whole: a list with one bad entry is not half applied.
    QList<base::User> list;
    for (const QJsonValue& entry : users.toArray())
    {
        std::optional<base::User> user = readUser(entry, &plan->warnings);
        if (!user)
        {
            LOG(WARNING) << "Skipping invalid user:" << entry.toObject().value("name").toString()
                         << "; the user list is left unchanged";
            plan->warnings.append("\"users\"");
            return;
        }
        list.append(*user);
    }
    plan->users = list;
}

bool applyDatabase(const ImportPlan& plan, Database& database)
{
    return database.writeInOneTransaction([&]() {
        bool ok = true;
        auto write = [&ok](const auto& value, auto setter) {
            if (value && ok)
                ok = setter(*value);
        };
        write(plan.seed_key, [&](const QByteArray& v) { return database.setSeedKey(v); });
        write(plan.tcp_port, [&](uint16_t v) { return database.setTcpPort(v); });
        write(plan.router_enabled, [&](bool v) { return database.setRouterEnabled(v); });
        write(plan.router_address, [&](const base::Address& v) { return database.setRouterAddress(v); });
        write(plan.router_public_key, [&](const QByteArray& v) { return database.setRouterPublicKey(v); });
        write(plan.connect_confirmation, [&](bool v) { return database.setConnectConfirmation(v); });
        write(plan.no_user_action,
              [&](int32_t v) { return database.setNoUserAction(static_cast<Database::NoUserAction>(v)); });
        write(plan.auto_confirmation_interval,
              [&](int64_t v) { return database.setAutoConfirmationInterval(std::chrono::milliseconds(v)); });
        write(plan.one_time_password, [&](bool v) { return database.setOneTimePassword(v); });
        write(plan.one_time_password_expire,
              [&](int64_t v) { return database.setOneTimePasswordExpire(std::chrono::milliseconds(v)); });
        write(plan.one_time_password_length, [&](int32_t v) { return database.setOneTimePasswordLength(v); });
        write(plan.one_time_password_characters,
              [&](uint32_t v) { return database.setOneTimePasswordCharacters(v); });
        write(plan.password_hash, [&](const QByteArray& v) { return database.setPasswordHash(v); });
        write(plan.password_hash_salt, [&](const QByteArray& v) { return database.setPasswordHashSalt(v); });
        if (plan.users && ok && !database.replaceUsers(*plan.users))
        {
            LOG(ERROR) << "Unable to replace user list";
            ok = false;
        }
        return ok;
    });
}

bool applySystemSettings(const ImportPlan& plan)
{
    SystemSettings settings;
    if (plan.update_channel)
        settings.setUpdateChannel(*plan.update_channel);
    if (plan.preferred_video_capturer)
        settings.setPreferredVideoCapturer(*plan.preferred_video_capturer);
    if (plan.application_shutdown_disabled)
        settings.setApplicationShutdownDisabled(*plan.application_shutdown_disabled);
    if (plan.auto_update_enabled)
        settings.setAutoUpdateEnabled(*plan.auto_update_enabled);
    if (plan.update_check_frequency)
        settings.setUpdateCheckFrequency(*plan.update_check_frequency);
    if (plan.update_server)
    {
        settings.setUpdateServer(plan.update_server->first);
        settings.setUpdatePublicKey(plan.update_server->second);
    }
    return settings.sync();
}

QJsonObject exportSystemSettings()
{
    SystemSettings settings;
    QJsonObject object;
    object.insert("update_channel", settings.updateChannel());
    object.insert("preferred_video_capturer", qint64(settings.preferredVideoCapturer()));
    object.insert("application_shutdown_disabled", settings.isApplicationShutdownDisabled());
    object.insert("auto_update_enabled", settings.isAutoUpdateEnabled());
    object.insert("update_check_frequency", settings.updateCheckFrequency());
    object.insert("update_server", settings.updateServer());
    object.insert("update_public_key", QString::fromLatin1(settings.updatePublicKey().toHex()));
    return object;
}

std::optional<QJsonObject> exportDatabase(const Database& database)
{
    const std::optional<QList<base::User>> users = database.userList();
    if (!users)
        return std::nullopt;

    auto hex = [](const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); };
    QJsonObject object;
    object.insert("seed_key", hex(database.seedKey()));
    object.insert("tcp_port", database.tcpPort());
    object.insert("router_enabled", database.isRouterEnabled());
    const base::Address router = database.routerAddress();
    object.insert("router_address", router.isValid() ? router.toString() : QString());
    object.insert("router_public_key", hex(database.routerPublicKey()));
    object.insert("connect_confirmation", database.connectConfirmation());
    object.insert("no_user_action", database.noUserAction());
    object.insert("auto_confirmation_interval", qint64(database.autoConfirmationInterval().count()));
    object.insert("one_time_password", database.oneTimePassword());
    object.insert("one_time_password_expire", qint64(database.oneTimePasswordExpire().count()));
    object.insert("one_time_password_length", database.oneTimePasswordLength());
    object.insert("one_time_password_characters", qint64(database.oneTimePasswordCharacters()));
    object.insert("password_hash", hex(database.passwordHash()));
    object.insert("password_hash_salt", hex(database.passwordHashSalt()));

    QJsonArray list;
    for (const base::User& user : *users)
    {
        QJsonObject entry;
        entry.insert("name", user.name);
        entry.insert("group", user.group);
        entry.insert("salt", hex(user.salt));
        entry.insert("verifier", hex(user.verifier));
        entry.insert("sessions", qint64(user.sessions));
        entry.insert("flags", qint64(user.flags));
        list.append(entry);
    }
    object.insert("users", list);
    return object;
}

} // namespace

// static
bool SettingsUtil::importFromFile(const QString& path, bool silent, QWidget* parent)
{
    LOG(INFO) << "Import settings from" << path;

    QFile file(path);
    if (!file.exists())
    {
        LOG(ERROR) << "Source settings file does not exist";
        if (!silent)
            showError(parent, tr("Source settings file does not exist."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
    {
        LOG(ERROR) << "Unable to open source file:" << file.errorString();
        if (!silent)
            showError(parent, tr("Unable to open the source file."));
        return false;
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
    {
        LOG(ERROR) << "Failed to parse source file:" << error.errorString();
        if (!silent)
            showError(parent,
                      tr("Unable to read the source file: the file is damaged or has an unknown format."));
        return false;
    }

    const QJsonObject root = document.object();
    ImportPlan plan;
    planSystemSettings(root.value("system").toObject(), &plan);
    planDatabase(root.value("database").toObject(), &plan);

    if (!silent && !confirmOverwrite(parent))
    {
        LOG(INFO) << "Import canceled by user";
        return false;
    }

    Database& database = Database::instance();
    if (!database.isValid())
    {
        LOG(ERROR) << "Database is not valid";
        if (!silent)
            showError(parent, tr("Unable to write the secure database."));
        return false;
    }
    if (!SystemSettings().isWritable())
    {
        LOG(ERROR) << "System settings are not writable";
        if (!silent)
            showError(parent, tr("Unable to write the system settings."));
        return false;
    }

    // The database part first: when it cannot be stored, nothing of the file is.
    if (!applyDatabase(plan, database))
    {
        LOG(ERROR) << "Unable to write the database part";
        if (!silent)
            showError(parent, tr("Unable to write the secure database."));
        return false;
    }
    if (!applySystemSettings(plan))
    {
        LOG(ERROR) << "Unable to write the system settings";
        if (!silent)
            showError(parent, tr("Unable to write the system settings."));
        return false;
    }

    if (!silent)
    {
        QString text = tr("The configuration was successfully imported.");
        if (!plan.warnings.isEmpty())
        {
            plan.warnings.removeDuplicates();
            text += "\n\n" + tr("These entries were not valid and were left unchanged: %1")
                                 .arg(isolatedList(plan.warnings));
        }
        showInfo(parent, text);
    }
    return true;
}

// static
bool SettingsUtil::exportToFile(const QString& path, bool silent, QWidget* parent)
{
    LOG(INFO) << "Export settings to" << path;

    const Database& database = Database::instance();
    const std::optional<QJsonObject> database_part =
        database.isValid() ? exportDatabase(database) : std::nullopt;
    if (!database_part)
    {
        LOG(ERROR) << "Database is not valid";
        if (!silent)
            showError(parent, tr("Unable to read the secure database."));
        return false;
    }

    if (QFile::exists(path) && !silent && !confirmOverwrite(parent))
    {
        LOG(INFO) << "Export canceled by user";
        return false;
    }

    QJsonObject root;
    root.insert("system", exportSystemSettings());
    root.insert("database", *database_part);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);

    // The file carries every account's verifier and the seed key: only its owner may read it, also
    // when it replaces a file that others could read.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    {
        LOG(ERROR) << "Unable to open target file:" << file.errorString();
        file.cancelWriting();
        if (!silent)
            showError(parent, tr("Unable to open the target file."));
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit())
    {
        LOG(ERROR) << "Failed to write target file:" << file.errorString();
        if (!silent)
            showError(parent, tr("Unable to write the target file."));
        return false;
    }

    if (!silent)
    {
        showInfo(parent, tr("The configuration was successfully exported.") + "\n\n" +
                             tr("The file holds the host's secrets: the users' password verifiers, the seed "
                                "key and the settings password's hash. Keep it where only you can read it."));
    }
    return true;
}

// static
bool SettingsUtil::confirmOverwrite(QWidget* parent)
{
    return common::MsgBox::warning(parent, tr("The existing settings will be overwritten. Continue?"),
                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// static
void SettingsUtil::showError(QWidget* parent, const QString& text)
{
    common::MsgBox::warning(parent, text, QMessageBox::Ok);
}

// static
void SettingsUtil::showInfo(QWidget* parent, const QString& text)
{
    common::MsgBox::information(parent, text, QMessageBox::Ok);
}

} // namespace host
