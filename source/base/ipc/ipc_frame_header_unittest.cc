#include "base/ipc/ipc_frame_header.h"

#include <gtest/gtest.h>

#include <cstring>

namespace base {
namespace {

TEST(IpcFrameHeaderTest, WireLayout)
{
    const IpcFrameHeader header = IpcFrameHeader::make(0x00010002, 5, true, true);

    char bytes[sizeof(IpcFrameHeader)];
    std::memcpy(bytes, &header, sizeof(bytes));
    EXPECT_EQ(std::memcmp(bytes, "TLIC", 4), 0);

    uint32_t fields[3];
    std::memcpy(fields, bytes + 4, sizeof(fields));
    EXPECT_EQ(fields[0], 5u);
    EXPECT_EQ(fields[1], 0x00010002u);
    EXPECT_EQ(fields[2], 3u);
}

TEST(IpcFrameHeaderTest, Flags)
{
    struct Case
    {
        bool reliable;
        bool wipe;
        uint32_t flags;
    };
    for (const Case& c : { Case { false, false, 0 }, Case { true, false, 1 }, Case { false, true, 2 },
                           Case { true, true, 3 } })
    {
        const IpcFrameHeader header = IpcFrameHeader::make(1, 1, c.reliable, c.wipe);
        EXPECT_EQ(header.flags, c.flags);
        EXPECT_EQ(header.isReliable(), c.reliable);
        EXPECT_EQ(header.isWipe(), c.wipe);
    }

    // Bits this side does not know are ignored.
    IpcFrameHeader header = IpcFrameHeader::make(1, 1, false, false);
    header.flags = 0xFFFFFFFC | IpcFrameHeader::kReliableFlag;
    EXPECT_TRUE(header.isReliable());
    EXPECT_FALSE(header.isWipe());
}

TEST(IpcFrameHeaderTest, Check)
{
    using Status = IpcFrameHeader::Status;
    struct Case
    {
        uint32_t magic;
        uint32_t length;
        Status status;
    };
    const Case cases[] = {
        { IpcFrameHeader::kMagic, 1, Status::VALID },
        // A message whose fields all hold their defaults serializes to nothing.
        { IpcFrameHeader::kMagic, 0, Status::VALID },
        { IpcFrameHeader::kMagic, IpcFrameHeader::kMaxMessageSize, Status::VALID },
        { IpcFrameHeader::kMagic, IpcFrameHeader::kMaxMessageSize + 1, Status::BAD_LENGTH },
        { IpcFrameHeader::kMagic, 0xFFFFFFFF, Status::BAD_LENGTH },
        { 0x4349 /* "IC\0\0" */, 1, Status::BAD_MAGIC },
        { 0, 0xFFFFFFFF, Status::BAD_MAGIC },
    };
    for (const Case& c : cases)
    {
        IpcFrameHeader header = IpcFrameHeader::make(7, c.length, false, false);
        header.magic = c.magic;
        EXPECT_EQ(header.check(), c.status) << "magic " << c.magic << " length " << c.length;
    }
}

} // namespace
} // namespace base
