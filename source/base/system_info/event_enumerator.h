#ifndef BASE_SYSTEM_INFO_EVENT_ENUMERATOR_H
#define BASE_SYSTEM_INFO_EVENT_ENUMERATOR_H

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace base {

// One page of the local systemd journal, read in the constructor from a position that a cursor
// names, towards older or newer entries, and kept newest first. A page ends after the number of
// records asked for or before the record that would take its texts past a byte budget, whichever
// comes first; its cursors name the records it holds, so the next page goes on from there.
class EventEnumerator
{
public:
    enum Direction
    {
        OLDER = 0,
        NEWER = 1
    };

    // 1 error, 2 warning, 3 information. The texts are valid UTF-8.
    struct Record
    {
        int type = 3;
        int64_t time = 0;
        QByteArray source;
        QByteArray description;
    };

    // What a record costs beyond its texts, for the budget.
    static constexpr qsizetype kRecordOverhead = 32;
    static constexpr qsizetype kDefaultByteBudget = 4 * 1024 * 1024;

    // |log_name| is "Application" (every entry), "Security" or "System". A cursor that is too long
    // or holds anything but printable ASCII names no entry: the page is empty. A first record larger
    // than |byte_budget| alone keeps only the start of its description.
    EventEnumerator(const QByteArray& log_name, const QByteArray& cursor, Direction direction,
                    uint32_t record_count, qsizetype byte_budget = kDefaultByteBudget);

    const QList<Record>& records() const { return records_; }
    const QByteArray& firstCursor() const { return first_cursor_; }
    const QByteArray& lastCursor() const { return last_cursor_; }
    bool atNewest() const { return at_newest_; }
    bool atOldest() const { return at_oldest_; }

    static constexpr qsizetype kMaxCursorLength = 1024;
    static bool isAcceptableCursor(const QByteArray& cursor);

private:
    QList<Record> records_;
    QByteArray first_cursor_;
    QByteArray last_cursor_;
    bool at_newest_ = false;
    bool at_oldest_ = false;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_EVENT_ENUMERATOR_H
