#include "common/reply_budget.h"

#include <google/protobuf/io/coded_stream.h>

namespace common {

namespace {

// The tag of a repeated field numbered below 16.
constexpr size_t kTagSize = 1;

} // namespace

bool ReplyBudget::take(const google::protobuf::MessageLite& entry)
{
    const size_t size = entry.ByteSizeLong();
    const size_t on_wire =
        kTagSize + google::protobuf::io::CodedOutputStream::VarintSize64(static_cast<uint64_t>(size)) + size;
    if (on_wire > left_)
        return false;
    left_ -= on_wire;
    return true;
}

} // namespace common
