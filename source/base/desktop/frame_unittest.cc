#include "base/desktop/frame_aligned.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/logging/log_capture_test_support.h"
#include "testing/qt_gtest_printers.h"

namespace base {
namespace {

bool allZero(const FrameAligned& frame)
{
    const uint8_t* data = frame.frameData();
    const size_t bytes = static_cast<size_t>(frame.stride()) * static_cast<size_t>(frame.size().height());
    for (size_t i = 0; i < bytes; ++i)
    {
        if (data[i] != 0)
            return false;
    }
    return true;
}

// A frame whose pixel (x, y) is 0xYYXX0000 + |tag|, so every copied pixel tells where it came from.
std::unique_ptr<FrameAligned> patternFrame(const QSize& size, uint32_t tag)
{
    std::unique_ptr<FrameAligned> frame = FrameAligned::create(size, 32);
    for (int y = 0; y < size.height(); ++y)
    {
        for (int x = 0; x < size.width(); ++x)
        {
            const uint32_t pixel = (static_cast<uint32_t>(y) << 24) | (static_cast<uint32_t>(x) << 16) | tag;
            memcpy(frame->frameDataAtPos(x, y), &pixel, sizeof(pixel));
        }
    }
    return frame;
}

uint32_t pixelAt(const Frame& frame, int x, int y)
{
    uint32_t pixel;
    memcpy(&pixel, frame.frameDataAtPos(x, y), sizeof(pixel));
    return pixel;
}

TEST(FrameAlignedTest, RowsStartOnTheAlignment)
{
    struct Case
    {
        QSize size;
        size_t alignment;
        int stride;
    };
    const Case cases[] = {
        { QSize(1, 1), 32, 32 }, { QSize(8, 3), 32, 32 }, { QSize(9, 3), 32, 64 },
        { QSize(9, 3), 1, 36 },  { QSize(5, 2), 64, 64 }, { QSize(1366, 768), 32, 5472 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " / " << c.alignment);
        std::unique_ptr<FrameAligned> frame = FrameAligned::create(c.size, c.alignment);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->stride(), c.stride);
        EXPECT_EQ(frame->size(), c.size);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(frame->frameData()) % c.alignment, 0u);
        EXPECT_TRUE(allZero(*frame));
        EXPECT_TRUE(frame->updatedRegion().isEmpty());
        EXPECT_EQ(frame->topLeft(), QPoint(0, 0));
        EXPECT_EQ(frame->capturerType(), ScreenCapturerKind::UNKNOWN);
    }
}

TEST(FrameAlignedTest, ImpossibleGeometryIsAnErrorAndNoFrame)
{
    struct Case
    {
        QSize size;
        size_t alignment;
        const char* log;
    };
    const Case cases[] = {
        { QSize(10, 10), 0, "Alignment is not a power of two: 0" },
        { QSize(10, 10), 3, "Alignment is not a power of two: 3" },
        { QSize(10, 10), 48, "Alignment is not a power of two: 48" },
        { QSize(10, 10), size_t { 1 } << 40, "Frame is too wide: 10" },
        { QSize(0, 10), 32, "Invalid frame size:" },
        { QSize(10, -1), 32, "Invalid frame size:" },
        { QSize(536870911, 1), 32, "Frame is too wide: 536870911" },
        { QSize(536870912, 1), 1, "Frame is too wide: 536870912" },
        // 2^29 - 8 pixels by 2^31 - 1 rows: 2^62 bytes; allocating would stop the process.
        { QSize(536870904, 2147483647), 32, "does not fit in memory" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.log);
        ScopedLogCapture log(LOG_ERROR);
        EXPECT_FALSE(FrameAligned::create(c.size, c.alignment));
        EXPECT_EQ(log.takeCount(c.log), 1);
        EXPECT_EQ(log.takeCount(""), 0) << "one line only";
    }
}

TEST(FrameTest, PixelAddressUsesStride)
{
    std::unique_ptr<FrameAligned> frame = FrameAligned::create(QSize(9, 4), 32);
    EXPECT_EQ(frame->frameDataAtPos(3, 2), frame->frameData() + 2 * 64 + 3 * 4);
    EXPECT_EQ(frame->frameDataAtPos(QPoint(8, 3)), frame->frameData() + 3 * 64 + 32);
}

TEST(FrameTest, CopyFromRawBufferWritesOnlyTheRectangle)
{
    // The source rows are 7 pixels apart; the frame's 9 pixels are padded to 16.
    constexpr int kSourceStride = 7 * 4;
    std::vector<uint8_t> source(kSourceStride * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<uint8_t>(i + 1);

    std::unique_ptr<FrameAligned> frame = FrameAligned::create(QSize(9, 4), 32);
    frame->copyPixelsFrom(source.data(), kSourceStride, QRect(2, 1, 5, 3));

    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 16; ++x)
        {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const uint8_t* pixel = frame->frameData() + y * frame->stride() + x * 4;
            const bool inside = x >= 2 && x < 7 && y >= 1 && y < 4;
            const uint8_t* expected = source.data() + (y - 1) * kSourceStride + (x - 2) * 4;
            if (inside)
                EXPECT_EQ(memcmp(pixel, expected, 4), 0);
            else
                EXPECT_EQ(pixel[0] | pixel[1] | pixel[2] | pixel[3], 0);
        }
    }
}

TEST(FrameTest, CopyChecksBothRectangles)
{
    struct Case
    {
        const char* name;
        QPoint source_position;
        QRect destination;
        bool copies;
        const char* log;
    };
    // The source is 12 x 10, the destination 9 x 6.
    const Case cases[] = {
        { "whole destination", QPoint(0, 0), QRect(0, 0, 9, 6), true, nullptr },
        { "block ends on the source edges", QPoint(3, 4), QRect(0, 0, 9, 6), true, nullptr },
        { "source block one pixel too wide", QPoint(4, 4), QRect(0, 0, 9, 6), false,
          "is outside the source frame" },
        { "source block one pixel too tall", QPoint(3, 5), QRect(0, 0, 9, 6), false,
          "is outside the source frame" },
        { "negative source position", QPoint(-1, 0), QRect(0, 0, 2, 2), false,
          "is outside the source frame" },
        { "destination a pixel wider than the frame", QPoint(0, 0), QRect(0, 0, 10, 6), false,
          "is outside the frame" },
        { "destination off the bottom", QPoint(0, 0), QRect(2, 5, 3, 2), false, "is outside the frame" },
        { "destination left of the frame", QPoint(0, 0), QRect(-1, 0, 3, 2), false, "is outside the frame" },
        { "empty destination", QPoint(0, 0), QRect(4, 4, 0, 0), true, nullptr },
        { "part of the source into part of the frame", QPoint(7, 2), QRect(4, 1, 5, 5), true, nullptr },
    };

    std::unique_ptr<FrameAligned> source = patternFrame(QSize(12, 10), 0x55);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FrameAligned> destination = FrameAligned::create(QSize(9, 6), 32);
        ScopedLogCapture log(LOG_ERROR);
        destination->copyPixelsFrom(*source, c.source_position, c.destination);

        if (c.log)
        {
            EXPECT_EQ(log.takeCount(c.log), 1);
        }
        EXPECT_EQ(log.takeCount(""), 0);

        if (!c.copies)
        {
            EXPECT_TRUE(allZero(*destination)) << "nothing is copied";
            continue;
        }
        for (int y = 0; y < 6; ++y)
        {
            for (int x = 0; x < 9; ++x)
            {
                const QPoint from = c.source_position + QPoint(x, y) - c.destination.topLeft();
                const uint32_t expected =
                    c.destination.contains(x, y) ? pixelAt(*source, from.x(), from.y()) : uint32_t { 0 };
                ASSERT_EQ(pixelAt(*destination, x, y), expected) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace base
