#include "base/codec/cursor_encoder.h"

#include <gtest/gtest.h>

#include <zstd.h>

#include "base/desktop/mouse_cursor.h"
#include "base/logging/log_capture_test_support.h"
#include "base/meta_types.h"
#include "proto/desktop_cursor.pb.h"

namespace base {
namespace {

constexpr uint32_t kNewCache = 127;
constexpr uint32_t kReference = 0x80;

QByteArray imageOf(const QSize& size, int seed)
{
    QByteArray image(size.width() * size.height() * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>((i * 31 + seed * 7) ^ seed);
    return image;
}

MouseCursor cursorOf(int seed, const QSize& size = QSize(32, 32), const QPoint& hotspot = QPoint(3, 4),
                     const QPoint& dpi = QPoint(96, 96))
{
    return MouseCursor(imageOf(size, seed), size, hotspot, dpi);
}

QByteArray decompressed(const std::string& data, qsizetype expected_size)
{
    QByteArray image(expected_size, Qt::Uninitialized);
    const size_t result =
        ZSTD_decompress(image.data(), static_cast<size_t>(image.size()), data.data(), data.size());
    if (ZSTD_isError(result))
        return QByteArray("not a zstd frame");
    image.resize(static_cast<qsizetype>(result));
    return image;
}

class CursorEncoderTest : public testing::Test
{
protected:
    proto::cursor::Shape encode(const MouseCursor& cursor)
    {
        proto::cursor::Shape shape;
        EXPECT_TRUE(encoder_.encode(cursor, &shape));
        return shape;
    }

    // A reference carries the index and the time, nothing of the shape.
    void expectReference(const proto::cursor::Shape& shape, uint32_t position)
    {
        EXPECT_EQ(shape.cache_index(), kReference + position);
        EXPECT_EQ(shape.width(), 0);
        EXPECT_EQ(shape.height(), 0);
        EXPECT_EQ(shape.hotspot_x(), 0);
        EXPECT_TRUE(shape.data().empty());
        EXPECT_GT(shape.timestamp(), 0u);
    }

    void expectFull(const proto::cursor::Shape& shape, const MouseCursor& cursor, uint32_t cache_index = 0)
    {
        EXPECT_EQ(shape.cache_index(), cache_index);
        EXPECT_EQ(shape.width(), cursor.width());
        EXPECT_EQ(shape.height(), cursor.height());
        EXPECT_EQ(shape.hotspot_x(), cursor.hotspot().x());
        EXPECT_EQ(shape.hotspot_y(), cursor.hotspot().y());
        EXPECT_EQ(decompressed(shape.data(), cursor.image().size()), cursor.image());
    }

    CursorEncoder encoder_;
};

TEST_F(CursorEncoderTest, FirstShapeStartsTheCacheAndRepeatsAreReferences)
{
    const MouseCursor arrow = cursorOf(1);
    const MouseCursor beam = cursorOf(2);

    ScopedLogCapture log(LOG_INFO);
    const proto::cursor::Shape first = encode(arrow);
    expectFull(first, arrow, kNewCache);
    EXPECT_EQ(log.takeCount("Empty cursor cache"), 1);
    EXPECT_LT(first.data().size(), static_cast<size_t>(arrow.image().size()));

    expectReference(encode(arrow), 0);
    expectFull(encode(beam), beam);
    expectReference(encode(beam), 1);
    expectReference(encode(arrow), 0);
    EXPECT_EQ(log.takeCount("Empty cursor cache"), 0);

    const uint64_t earlier = first.timestamp();
    EXPECT_GE(encode(arrow).timestamp(), earlier);
}

TEST_F(CursorEncoderTest, CacheKeepsTheLast63Shapes)
{
    for (int seed = 1; seed <= 64; ++seed)
        EXPECT_FALSE(encode(cursorOf(seed)).data().empty()) << seed;

    expectReference(encode(cursorOf(2)), 0);
    expectReference(encode(cursorOf(64)), 62);
    expectFull(encode(cursorOf(1)), cursorOf(1));
    // Shape 1 came back at the end and pushed shape 2 out.
    expectReference(encode(cursorOf(1)), 62);
    expectFull(encode(cursorOf(2)), cursorOf(2));
}

// The console redraws a referenced entry with the hotspot and size it stored: a shape whose pixels
// match but whose geometry does not must go out in full.
TEST_F(CursorEncoderTest, SamePixelsWithOtherGeometryAreNotAReference)
{
    const MouseCursor original = cursorOf(5, QSize(32, 32), QPoint(0, 0));
    const MouseCursor moved_hotspot = cursorOf(5, QSize(32, 32), QPoint(16, 16));
    const MouseCursor other_size = cursorOf(5, QSize(16, 64), QPoint(0, 0));
    ASSERT_EQ(original.image(), moved_hotspot.image());
    ASSERT_EQ(original.image(), other_size.image());

    expectFull(encode(original), original, kNewCache);
    expectFull(encode(moved_hotspot), moved_hotspot);
    expectFull(encode(other_size), other_size);

    expectReference(encode(original), 0);
    expectReference(encode(moved_hotspot), 1);
    expectReference(encode(other_size), 2);

    // A new dpi or kind keeps the drawn shape, so it stays a reference.
    MouseCursor sharper = cursorOf(5, QSize(32, 32), QPoint(0, 0), QPoint(192, 192));
    sharper.setType(MouseCursor::ARROW);
    expectReference(encode(sharper), 0);
}

TEST_F(CursorEncoderTest, RefusedCursorsChangeNothing)
{
    struct Case
    {
        const char* name;
        MouseCursor cursor;
        const char* log;
    };
    Case cases[] = {
        { "too wide", cursorOf(1, QSize(513, 10)), "Wrong size of cursor:" },
        { "no width", cursorOf(1, QSize(0, 16)), "Wrong size of cursor:" },
        { "negative height", MouseCursor(QByteArray(64, 'x'), QSize(16, -1), QPoint(), QPoint()),
          "Wrong size of cursor:" },
        { "image shorter than its size",
          MouseCursor(imageOf(QSize(32, 31), 1), QSize(32, 32), QPoint(), QPoint()),
          "does not match its size" },
        { "image longer than its size",
          MouseCursor(imageOf(QSize(32, 33), 1), QSize(32, 32), QPoint(), QPoint()),
          "does not match its size" },
        { "no image", MouseCursor(QByteArray(), QSize(8, 8), QPoint(), QPoint()), "does not match its size" },
    };

    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log(LOG_ERROR);
        proto::cursor::Shape shape;
        EXPECT_FALSE(encoder_.encode(c.cursor, &shape));
        EXPECT_EQ(log.takeCount(c.log), 1);
    }

    // The cache is still empty: the next shape starts it.
    expectFull(encode(cursorOf(1, QSize(512, 512))), cursorOf(1, QSize(512, 512)), kNewCache);
    expectFull(encode(cursorOf(1, QSize(1, 1))), cursorOf(1, QSize(1, 1)));
}

TEST_F(CursorEncoderTest, DpiAndTypeAreSentAsTheConsoleExpects)
{
    struct Case
    {
        QPoint dpi;
        int type;
        int sent_dpi_x;
        int sent_dpi_y;
        proto::cursor::Shape_Type sent_type;
    };
    const Case cases[] = {
        { QPoint(0, 0), MouseCursor::IBEAM, 96, 96, proto::cursor::Shape_Type_IBEAM },
        { QPoint(96, 0), MouseCursor::BUSY, 96, 96, proto::cursor::Shape_Type_BUSY },
        { QPoint(-5, 120), MouseCursor::ARROW, 96, 96, proto::cursor::Shape_Type_ARROW },
        { QPoint(120, 144), 15, 120, 144, proto::cursor::Shape_Type_UNKNOWN },
        { QPoint(120, 120), -1, 120, 120, proto::cursor::Shape_Type_UNKNOWN },
    };

    int seed = 100;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dpi.x() << "," << c.dpi.y() << " type " << c.type);
        MouseCursor cursor = cursorOf(++seed, QSize(32, 32), QPoint(1, 1), c.dpi);
        cursor.setType(static_cast<MouseCursor::Type>(c.type));
        const proto::cursor::Shape shape = encode(cursor);
        EXPECT_EQ(shape.dpi_x(), c.sent_dpi_x);
        EXPECT_EQ(shape.dpi_y(), c.sent_dpi_y);
        EXPECT_EQ(shape.type(), c.sent_type);
    }
}

TEST(MouseCursorTest, MoveExchangesTheImageAndEmptiesTheSource)
{
    MouseCursor source(imageOf(QSize(2, 2), 1), QSize(2, 2), QPoint(1, 1), QPoint(96, 96));
    source.setType(MouseCursor::CROSS);
    const QByteArray image = source.image();

    MouseCursor target(std::move(source));
    EXPECT_EQ(target.image(), image);
    EXPECT_EQ(target.size(), QSize(2, 2));
    EXPECT_EQ(target.hotspot(), QPoint(1, 1));
    EXPECT_EQ(target.dpi(), QPoint(96, 96));
    EXPECT_EQ(target.type(), MouseCursor::CROSS);
    EXPECT_TRUE(source.image().isEmpty()); // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_EQ(source.size(), QSize(-1, -1));
    EXPECT_EQ(source.hotspot(), QPoint(0, 0));
    EXPECT_EQ(source.dpi(), QPoint(0, 0));
    EXPECT_EQ(source.type(), MouseCursor::UNKNOWN);

    MouseCursor& alias = target;
    target = std::move(alias);
    EXPECT_EQ(target.image(), image) << "self-assignment changes nothing";
    EXPECT_EQ(target.type(), MouseCursor::CROSS);

    base::registerMetaTypes();
    EXPECT_TRUE(QMetaType::fromName("MouseCursor").isValid());
    EXPECT_TRUE(QMetaType::fromName("std::shared_ptr<MouseCursor>").isValid());
}

} // namespace
} // namespace base
