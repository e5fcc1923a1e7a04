#ifndef COMMON_DESKTOP_CHAT_HISTORY_FILE_H
#define COMMON_DESKTOP_CHAT_HISTORY_FILE_H

#include <QDateTime>
#include <QList>
#include <QString>

namespace common {

// One row of a chat history.
struct ChatHistoryEntry
{
    qint64 timestamp = 0; // 0 for status lines
    QString source;       // empty for status lines
    QString text;
    bool outgoing = false;
    bool status = false;
};

// The file of one chat history: a compact JSON array of the entries, oldest first, in the user's
// application data directory ("host_chat.json" for the empty id, "chat/<id>.json" otherwise).
class ChatHistoryFile
{
public:
    static constexpr int kMaxEntries = 30;
    static constexpr int kMaxAgeDays = 30;

    explicit ChatHistoryFile(const QString& id);

    // Empty when the data directory is unknown (logged).
    QString filePath() const;

    // The file's entries without empty texts, the last kMaxEntries of them; empty on any failure
    // (logged). The file is left as it is.
    QList<ChatHistoryEntry> load() const;

    // Writes |entries| through a temporary file that replaces the old one, or removes the file when
    // there are none. The directories are made private (0700) before the first write.
    void save(const QList<ChatHistoryEntry>& entries) const;

    // Removes the history of the empty id when it was last written before now minus kMaxAgeDays;
    // nothing else of the data directory is touched.
    static void removeOldFiles(const QDateTime& now_utc = QDateTime::currentDateTimeUtc());

private:
    // |create|: make the directory (0700) when it is missing.
    QString directoryPath(bool create) const;

    const QString id_;
};

} // namespace common

#endif // COMMON_DESKTOP_CHAT_HISTORY_FILE_H
