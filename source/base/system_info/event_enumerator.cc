#include "base/system_info/event_enumerator.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/linux/libsystemd.h"
#include "base/logging/logging.h"

namespace base {

namespace {

// The value of a NAME=value field of the current entry; empty when the entry lacks it.
QByteArray readField(sd_journal* journal, const char* field)
{
    const void* data = nullptr;
    size_t size = 0;
    if (LibSystemd::journalGetData(journal, field, &data, &size) < 0 || !data)
        return QByteArray();
    const char* bytes = static_cast<const char*>(data);
    const void* equals = std::memchr(bytes, '=', size);
    if (!equals)
        return QByteArray();
    const size_t offset = static_cast<const char*>(equals) - bytes + 1;
    return QByteArray(bytes + offset, static_cast<qsizetype>(size - offset));
}

QByteArray currentCursor(sd_journal* journal)
{
    char* cursor = nullptr;
    if (LibSystemd::journalGetCursor(journal, &cursor) < 0 || !cursor)
        return QByteArray();
    QByteArray result(cursor);
    free(cursor);
    return result;
}

// Journal texts are bytes; one invalid sequence would make the console refuse the reply.
QByteArray validUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).toUtf8();
}

// The start of |text| in at most |size| bytes, cut between characters.
QByteArray utf8Prefix(const QByteArray& text, qsizetype size)
{
    if (text.size() <= size)
        return text;
    qsizetype end = std::max<qsizetype>(size, 0);
    while (end > 0 && (static_cast<uchar>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.left(end);
}

int recordType(const QByteArray& priority)
{
    if (priority.isEmpty())
        return 3;
    const long value = std::strtol(priority.constData(), nullptr, 10);
    if (value <= 3)
        return 1;
    return value == 4 ? 2 : 3;
}

} // namespace

// static
bool EventEnumerator::isAcceptableCursor(const QByteArray& cursor)
{
    return cursor.size() <= kMaxCursorLength &&
           std::all_of(cursor.begin(), cursor.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

EventEnumerator::EventEnumerator(const QByteArray& log_name, const QByteArray& cursor, Direction direction,
                                 uint32_t record_count, qsizetype byte_budget)
{
    if (record_count == 0)
        return;
    if (!cursor.isEmpty() && !isAcceptableCursor(cursor))
        return;

    sd_journal* opened = nullptr;
    const int result = LibSystemd::journalOpen(&opened);
    if (result < 0 || !opened)
    {
        LOG(ERROR) << "journalOpen failed:" << result;
        return;
    }
    const std::unique_ptr<sd_journal, void (*)(sd_journal*)> journal(opened, LibSystemd::journalClose);

    const char* const* matches = nullptr;
    static const char* const kSecurity[] = { "SYSLOG_FACILITY=4", "SYSLOG_FACILITY=10", nullptr };
    static const char* const kSystem[] = { "SYSLOG_FACILITY=0", "SYSLOG_FACILITY=3", nullptr };
    if (log_name == "Security")
        matches = kSecurity;
    else if (log_name == "System")
        matches = kSystem;
    for (; matches && *matches; ++matches)
        LibSystemd::journalAddMatch(journal.get(), *matches, 0);

    const bool newer = direction == NEWER;
    auto move = [&] {
        return (newer ? LibSystemd::journalNext(journal.get()) : LibSystemd::journalPrevious(journal.get())) >
               0;
    };

    if (cursor.isEmpty())
    {
        if (newer)
            at_oldest_ = true;
        else
            at_newest_ = true;
        const int seek =
            newer ? LibSystemd::journalSeekHead(journal.get()) : LibSystemd::journalSeekTail(journal.get());
        if (seek < 0 || !move())
            return;
    }
    else
    {
        const QByteArray text = cursor;
        if (LibSystemd::journalSeekCursor(journal.get(), text.constData()) < 0 || !move())
            return;
        // Standing on the cursor's own entry, which the previous page already holds.
        if (LibSystemd::journalTestCursor(journal.get(), text.constData()) > 0 && !move())
            return;
    }

    QByteArray first_read;
    QByteArray last_read;
    bool end_reached = false;
    qsizetype page_bytes = 0;
    for (uint32_t i = 0;;)
    {
        Record record;
        record.type = recordType(readField(journal.get(), "PRIORITY"));
        uint64_t usec = 0;
        if (LibSystemd::journalGetRealtimeUsec(journal.get(), &usec) >= 0)
            record.time = static_cast<int64_t>(usec / 1000000);
        record.source = readField(journal.get(), "SYSLOG_IDENTIFIER");
        if (record.source.isEmpty())
            record.source = readField(journal.get(), "_COMM");
        record.source = utf8Prefix(validUtf8(record.source), byte_budget / 2);
        record.description = validUtf8(readField(journal.get(), "MESSAGE"));

        const qsizetype fixed = kRecordOverhead + record.source.size();
        if (page_bytes + fixed + record.description.size() > byte_budget)
        {
            // The next page begins with it.
            if (!records_.isEmpty())
                break;
            record.description = utf8Prefix(record.description, byte_budget - fixed);
        }
        page_bytes += fixed + record.description.size();

        const QByteArray entry_cursor = currentCursor(journal.get());
        if (i == 0)
            first_read = entry_cursor;
        last_read = entry_cursor;
        records_.append(record);

        if (!move())
        {
            end_reached = true;
            break;
        }
        if (++i == record_count)
            break;
    }

    if (newer)
    {
        std::reverse(records_.begin(), records_.end());
        first_cursor_ = last_read;
        last_cursor_ = first_read;
        at_newest_ = end_reached;
    }
    else
    {
        first_cursor_ = first_read;
        last_cursor_ = last_read;
        at_oldest_ = end_reached;
    }
}

} // namespace base
