#ifndef COMMON_REPLY_BUDGET_H
#define COMMON_REPLY_BUDGET_H

#include <google/protobuf/message_lite.h>

#include <cstddef>

namespace common {

// Keeps the entries of one repeated field of a reply within a size, so that the reply fits the
// console's channel, whose message limit is 5 MiB: a larger message ends the whole session.
class ReplyBudget
{
public:
    // What a reply may take; the rest of the 5 MiB is the room for the reply's other fields and
    // the framing on the way.
    static constexpr size_t kMaxReplySize = 4 * 1024 * 1024;

    explicit ReplyBudget(size_t limit = kMaxReplySize) : left_(limit) {}

    // Counts |entry|, just added to a repeated field; false (counting nothing) when it would take
    // the field past the limit, and the caller takes it out again.
    bool take(const google::protobuf::MessageLite& entry);

private:
    size_t left_;
};

} // namespace common

#endif // COMMON_REPLY_BUDGET_H
