#include "common/desktop/chat_history_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "base/files/base_paths.h"
#include "base/logging/logging.h"

namespace common {

namespace {

const char kHistoryDirName[] = "chat";
const char kHostHistoryFileName[] = "host_chat.json";

// Makes |path| a private directory when it is missing; its parents get the default permissions.
bool makePrivateDirectory(const QString& path)
{
    QFileInfo info(path);
    if (info.isDir())
        return true;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    return QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

ChatHistoryFile::ChatHistoryFile(const QString& id) : id_(id) {}

QString ChatHistoryFile::directoryPath(bool create) const
{
    const QString app_data_dir = base::BasePaths::appUserDataDir();
    if (app_data_dir.isEmpty() || app_data_dir == "/telvo")
    {
        LOG(ERROR) << "Unable to get app data directory";
        return QString();
    }

    const QString directory = id_.isEmpty() ? app_data_dir : QDir(app_data_dir).filePath(kHistoryDirName);
    if (create && (!makePrivateDirectory(app_data_dir) || !makePrivateDirectory(directory)))
    {
        LOG(ERROR) << "Unable to create directory" << directory;
        return QString();
    }
    return directory;
}

QString ChatHistoryFile::filePath() const
{
    const QString directory = directoryPath(false);
    if (directory.isEmpty())
        return QString();
    return QDir(directory).filePath(id_.isEmpty() ? QString(kHostHistoryFileName) : id_ + ".json");
}

QList<ChatHistoryEntry> ChatHistoryFile::load() const
{
    const QString file_path = filePath();
    if (file_path.isEmpty())
    {
        LOG(ERROR) << "Unable to get history file path";
        return {};
    }

    LOG(INFO) << "Load chat history from" << file_path;
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        LOG(ERROR) << "Unable to open history file";
        return {};
    }

    const QByteArray data = file.readAll();
    if (data.isEmpty())
    {
        LOG(INFO) << "Empty history file";
        return {};
    }

    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isArray())
    {
        LOG(ERROR) << "Invalid chat history format";
        return {};
    }

    QList<ChatHistoryEntry> entries;
    for (const QJsonValue& value : document.array())
    {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        ChatHistoryEntry entry;
        entry.timestamp = static_cast<qint64>(object.value("timestamp").toDouble());
        entry.source = object.value("source").toString();
        entry.text = object.value("text").toString();
        entry.outgoing = object.value("outgoing").toBool();
        entry.status = object.value("status").toBool();
        if (!entry.text.isEmpty())
            entries.append(entry);
    }
    while (entries.size() > kMaxEntries)
        entries.removeFirst();
    return entries;
}

void ChatHistoryFile::save(const QList<ChatHistoryEntry>& entries) const
{
    if (entries.isEmpty())
    {
        const QString file_path = filePath();
        if (file_path.isEmpty())
        {
            LOG(ERROR) << "Unable to get history file path";
            return;
        }
        LOG(INFO) << "Remove history file";
        QFile::remove(file_path);
        return;
    }

    const QString directory = directoryPath(true);
    if (directory.isEmpty())
    {
        LOG(ERROR) << "Unable to get history file path";
        return;
    }
    const QString file_path = filePath();

    QJsonArray array;
    for (const ChatHistoryEntry& entry : entries)
    {
        QJsonObject object;
        object.insert("outgoing", entry.outgoing);
        object.insert("source", entry.source);
        object.insert("status", entry.status);
        object.insert("text", entry.text);
        object.insert("timestamp", entry.timestamp);
        array.append(object);
    }

    QSaveFile file(file_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        LOG(ERROR) << "Unable to open chat history file for writing:" << file_path;
        return;
    }
    // The conversation is the user's alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
    if (!file.commit())
        LOG(ERROR) << "Unable to write chat history";
}

// static
void ChatHistoryFile::removeOldFiles(const QDateTime& now_utc)
{
    const QString directory = ChatHistoryFile(QString()).directoryPath(false);
    if (directory.isEmpty() || !QFileInfo(directory).isDir())
        return;

    const QDateTime threshold = now_utc.addDays(-kMaxAgeDays);
    const QFileInfo info(QDir(directory).filePath(kHostHistoryFileName));
    if (!info.isFile() || info.lastModified().toUTC() >= threshold)
        return;
    if (!QFile::remove(info.filePath()))
        LOG(ERROR) << "Unable to remove old chat history file:" << info.filePath();
}

} // namespace common
