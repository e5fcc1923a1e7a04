#include "base/system_info/event_enumerator.h"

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
                                 uint32_t record_count)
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
    for (uint32_t i = 0;;)
    {
        const QByteArray entry_cursor = currentCursor(journal.get());
        if (i == 0)
            first_read = entry_cursor;
        last_read = entry_cursor;

        Record record;
        record.type = recordType(readField(journal.get(), "PRIORITY"));
        uint64_t usec = 0;
        if (LibSystemd::journalGetRealtimeUsec(journal.get(), &usec) >= 0)
            record.time = static_cast<int64_t>(usec / 1000000);
        record.source = readField(journal.get(), "SYSLOG_IDENTIFIER");
        if (record.source.isEmpty())
            record.source = readField(journal.get(), "_COMM");
        record.description = readField(journal.get(), "MESSAGE");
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
