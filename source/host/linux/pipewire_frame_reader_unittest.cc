#include "host/linux/pipewire_frame_reader.h"

#include <gtest/gtest.h>
#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/raw.h>

#include <cstring>
#include <limits>
#include <vector>

#include "base/desktop/frame.h"
#include "base/desktop/mouse_cursor.h"
#include "base/desktop/region_test_support.h"
#include "base/logging/log_capture_test_support.h"

namespace host {

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;
constexpr int kStride = kWidth * 4;

uint32_t pixelAt(int x, int y)
{
    return 0xFF000000u | static_cast<uint32_t>(x) << 8 | static_cast<uint32_t>(y);
}

// One PipeWire buffer as a compositor fills it: pixels in memory of exactly the announced size
// (so that a read past it is caught by the address sanitizer), and metadata of exactly the sizes given.
class TestBuffer
{
public:
    explicit TestBuffer(size_t pixel_bytes = size_t { kStride } * kHeight) : pixels_(pixel_bytes)
    {
        for (int y = 0; y < kHeight; ++y)
        {
            for (int x = 0; x < kWidth; ++x)
            {
                const size_t at = size_t { static_cast<size_t>(y) } * kStride + static_cast<size_t>(x) * 4;
                if (at + 4 > pixels_.size())
                    continue;
                const uint32_t pixel = pixelAt(x, y);
                memcpy(pixels_.data() + at, &pixel, 4);
            }
        }
        chunk_.offset = 0;
        chunk_.size = static_cast<uint32_t>(pixels_.size());
        chunk_.stride = kStride;
        data_.type = SPA_DATA_MemPtr;
        data_.maxsize = static_cast<uint32_t>(pixels_.size());
        data_.data = pixels_.data();
        data_.chunk = &chunk_;
        data_.fd = -1;
    }

    spa_chunk& chunk() { return chunk_; }
    spa_data& data() { return data_; }

    template <typename T> void addMeta(uint32_t type, const T& value) { addMeta(type, &value, sizeof(T)); }
    void addMeta(uint32_t type, const void* bytes, size_t size)
    {
        storage_.emplace_back(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
        types_.push_back(type);
    }
    void addCrop(int32_t x, int32_t y, uint32_t width, uint32_t height)
    {
        addMeta(SPA_META_VideoCrop, spa_meta_region { { { x, y }, { width, height } } });
    }
    void addDamage(const std::vector<spa_meta_region>& regions, size_t extra_bytes = 0)
    {
        std::vector<uint8_t> bytes(regions.size() * sizeof(spa_meta_region) + extra_bytes, 0xAB);
        memcpy(bytes.data(), regions.data(), regions.size() * sizeof(spa_meta_region));
        addMeta(SPA_META_VideoDamage, bytes.data(), bytes.size());
    }

    const spa_buffer* get()
    {
        metas_.clear();
        for (size_t i = 0; i < storage_.size(); ++i)
            metas_.push_back(
                spa_meta { types_[i], static_cast<uint32_t>(storage_[i].size()), storage_[i].data() });
        buffer_.n_metas = static_cast<uint32_t>(metas_.size());
        buffer_.metas = metas_.data();
        buffer_.n_datas = 1;
        buffer_.datas = &data_;
        return &buffer_;
    }

private:
    std::vector<uint8_t> pixels_;
    spa_chunk chunk_ {};
    spa_data data_ {};
    std::vector<std::vector<uint8_t>> storage_;
    std::vector<uint32_t> types_;
    std::vector<spa_meta> metas_;
    spa_buffer buffer_ {};
};

// A cursor meta of |meta_size| bytes with a bitmap header at |bitmap_offset|.
std::vector<uint8_t> cursorMeta(size_t meta_size, uint32_t bitmap_offset, const spa_meta_bitmap& bitmap,
                                QPoint position = { 5, 6 })
{
    std::vector<uint8_t> bytes(meta_size, 0);
    spa_meta_cursor cursor {};
    cursor.id = 1;
    cursor.position = { position.x(), position.y() };
    cursor.hotspot = { 2, 3 };
    cursor.bitmap_offset = bitmap_offset;
    memcpy(bytes.data(), &cursor, sizeof(cursor));
    if (bitmap_offset != 0 && size_t { bitmap_offset } + sizeof(bitmap) <= meta_size)
        memcpy(bytes.data() + bitmap_offset, &bitmap, sizeof(bitmap));
    return bytes;
}

class PipeWireFrameReaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PipeWireFrameReader::Format format;
        format.size = QSize(kWidth, kHeight);
        reader_.setFormat(format);
    }

    PipeWireFrameReader reader_;
};

uint32_t framePixel(const base::Frame& frame, int x, int y)
{
    uint32_t pixel;
    memcpy(&pixel, frame.frameDataAtPos(x, y), 4);
    return pixel;
}

} // namespace

TEST_F(PipeWireFrameReaderTest, CutsTheCropAndHandsOutTheDamageOfEveryPictureSinceTheLastFrame)
{
    TestBuffer first;
    first.addCrop(8, 4, 32, 16);
    ASSERT_EQ(reader_.read(first.get()), PipeWireFrameReader::Result::PICTURE);
    base::Frame* frame = reader_.takeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size(), QSize(32, 16));
    EXPECT_EQ(framePixel(*frame, 0, 0), pixelAt(8, 4));
    EXPECT_EQ(framePixel(*frame, 31, 15), pixelAt(39, 19));
    // A new slot: the whole picture counts as changed.
    EXPECT_EQ(base::rectsOf(frame->updatedRegion()), QList<QRect>({ QRect(0, 0, 32, 16) }));

    // Two buffers before the next frame: their damage adds up, moved by the crop's corner and cut
    // to the frame; a region wholly outside adds nothing and an empty one ends the list.
    TestBuffer second;
    second.addCrop(8, 4, 32, 16);
    second.addDamage({ { { { 10, 6 }, { 2, 2 } } }, { { { 100, 100 }, { 5, 5 } } } });
    TestBuffer third;
    third.addCrop(8, 4, 32, 16);
    third.addDamage(
        { { { { 36, 18 }, { 10, 10 } } }, { { { 0, 0 }, { 0, 7 } } }, { { { 8, 4 }, { 32, 16 } } } });
    ASSERT_EQ(reader_.read(second.get()), PipeWireFrameReader::Result::PICTURE);
    ASSERT_EQ(reader_.read(third.get()), PipeWireFrameReader::Result::PICTURE);
    base::Frame* next = reader_.takeFrame();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, frame);
    // Still the first picture of the second slot.
    EXPECT_EQ(base::rectsOf(next->updatedRegion()), QList<QRect>({ QRect(0, 0, 32, 16) }));

    TestBuffer fourth;
    fourth.addCrop(8, 4, 32, 16);
    fourth.addDamage({ { { { 10, 6 }, { 2, 2 } } } });
    TestBuffer fifth;
    fifth.addCrop(8, 4, 32, 16);
    fifth.addDamage(
        { { { { 36, 18 }, { 10, 10 } } }, { { { 0, 0 }, { 0, 7 } } }, { { { 8, 4 }, { 32, 16 } } } });
    reader_.read(fourth.get());
    reader_.read(fifth.get());
    base::Frame* third_frame = reader_.takeFrame();
    ASSERT_EQ(third_frame, frame);
    EXPECT_EQ(base::rectsOf(third_frame->updatedRegion()),
              QList<QRect>({ QRect(2, 2, 2, 2), QRect(28, 14, 4, 2) }));

    // Nothing new: the same picture, nothing changed.
    EXPECT_EQ(reader_.takeFrame(), third_frame);
    EXPECT_TRUE(third_frame->updatedRegion().isEmpty());

    // No damage meta: all of it changed.
    TestBuffer sixth;
    sixth.addCrop(8, 4, 32, 16);
    reader_.read(sixth.get());
    TestBuffer seventh;
    seventh.addCrop(8, 4, 32, 16);
    reader_.read(seventh.get());
    reader_.takeFrame();
    TestBuffer eighth;
    eighth.addCrop(8, 4, 32, 16);
    reader_.read(eighth.get());
    EXPECT_EQ(base::rectsOf(reader_.takeFrame()->updatedRegion()), QList<QRect>({ QRect(0, 0, 32, 16) }));
}

TEST_F(PipeWireFrameReaderTest, SwapsRedAndBlueOnlyForRgbLayouts)
{
    for (bool swap : { false, true })
    {
        PipeWireFrameReader reader;
        PipeWireFrameReader::Format format;
        format.size = QSize(kWidth, kHeight);
        format.swapRedBlue = swap;
        reader.setFormat(format);
        TestBuffer buffer;
        ASSERT_EQ(reader.read(buffer.get()), PipeWireFrameReader::Result::PICTURE);
        const uint32_t source = pixelAt(3, 7);
        const uint32_t swapped = (source & 0xFF00FF00u) | (source & 0xFF) << 16 | (source >> 16 & 0xFF);
        EXPECT_EQ(framePixel(*reader.takeFrame(), 3, 7), swap ? swapped : source) << "swap " << swap;
    }
}

TEST_F(PipeWireFrameReaderTest, DropsPicturesWhoseCropDoesNotFitTheStreamOrTheMappedMemory)
{
    constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case
    {
        const char* name;
        int32_t x, y;
        uint32_t width, height;
        // Changes to the buffer: bytes fewer than a full picture, chunk offset and stride.
        size_t short_by = 0;
        uint32_t chunk_offset = 0;
        int32_t chunk_stride = kStride;
    } cases[] = {
        { "left of the stream", -1, 0, 16, 16 },
        { "above the stream", 0, -1, 16, 16 },
        { "one pixel too wide", 1, 0, kWidth, 16 },
        { "one row too high", 0, 1, 16, kHeight },
        { "width wraps 32 bits", 16, 0, kMax - 15, 16 },
        { "height wraps 32 bits", 0, 16, 16, kMax - 15 },
        { "largest width", 0, 0, kMax, 1 },
        { "smallest x", kMin, 0, kMax, 1 },
        { "memory one byte short", 0, 0, kWidth, kHeight, 1 },
        { "offset past the memory", 0, 0, kWidth, kHeight, 0, kMax - 3 },
        { "stride past the memory", 0, 0, kWidth, kHeight, 0, 0, std::numeric_limits<int32_t>::max() },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        base::ScopedLogCapture log(base::LOG_ERROR);
        PipeWireFrameReader reader;
        reader.setFormat({ QSize(kWidth, kHeight) });
        TestBuffer buffer(size_t { kStride } * kHeight - c.short_by);
        buffer.chunk().offset = c.chunk_offset;
        buffer.chunk().stride = c.chunk_stride;
        buffer.addCrop(c.x, c.y, c.width, c.height);
        const std::vector<uint8_t> cursor = cursorMeta(sizeof(spa_meta_cursor), 0, {});
        buffer.addMeta(SPA_META_Cursor, cursor.data(), cursor.size());

        EXPECT_EQ(reader.read(buffer.get()), PipeWireFrameReader::Result::NO_PICTURE);
        EXPECT_EQ(log.takeCount("Invalid video crop region, dropping frame"), 1);
        EXPECT_EQ(reader.takeFrame(), nullptr);
        // The cursor of the same buffer still counts.
        EXPECT_EQ(reader.cursorPosition(), QPoint(5, 6));
    }
}

TEST_F(PipeWireFrameReaderTest, ChecksTheCropOfDmaBufBuffersBeforeImporting)
{
    int imports = 0;
    QRect imported;
    reader_.setDmaBufImporter([&](const PipeWireFrameReader::Format&, const EglDmaBuf::Plane* planes,
                                  int count, const QRect& rect, uint8_t*, int) {
        ++imports;
        imported = rect;
        EXPECT_EQ(count, 1);
        EXPECT_EQ(planes[0].fd, 7);
        EXPECT_EQ(planes[0].stride, uint32_t { kStride });
        return true;
    });
    TestBuffer hostile;
    hostile.data().type = SPA_DATA_DmaBuf;
    hostile.data().fd = 7;
    hostile.data().data = nullptr;
    hostile.addCrop(16, 0, std::numeric_limits<uint32_t>::max() - 15, 8);
    EXPECT_EQ(reader_.read(hostile.get()), PipeWireFrameReader::Result::NO_PICTURE);
    EXPECT_EQ(imports, 0);

    TestBuffer fitting;
    fitting.data().type = SPA_DATA_DmaBuf;
    fitting.data().fd = 7;
    fitting.data().data = nullptr;
    fitting.addCrop(16, 0, 48, 8);
    EXPECT_EQ(reader_.read(fitting.get()), PipeWireFrameReader::Result::PICTURE);
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(imported, QRect(16, 0, 48, 8));

    reader_.setDmaBufImporter(nullptr);
    EXPECT_EQ(reader_.read(fitting.get()), PipeWireFrameReader::Result::DMABUF_IMPORT_FAILED);
}

TEST_F(PipeWireFrameReaderTest, ClipsHostileDamageToTheFrameAndIgnoresAPartialRegion)
{
    constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
    TestBuffer first;
    reader_.read(first.get());
    reader_.takeFrame();
    TestBuffer second;
    reader_.read(second.get());
    reader_.takeFrame();

    TestBuffer buffer;
    buffer.addDamage({ { { { kMin, kMin }, { 0x80000000u, 0x80000000u } } },
                       { { { kIntMax, kIntMax }, { kMax, kMax } } },
                       { { { 60, 30 }, { kMax, 1 } } } },
                     // Eight bytes of a fourth region: not a whole one.
                     8);
    ASSERT_EQ(reader_.read(buffer.get()), PipeWireFrameReader::Result::PICTURE);
    // The first region ends at 0 on both axes, the second starts past the frame: 32-bit sums
    // would wrap and cover it.
    EXPECT_EQ(base::rectsOf(reader_.takeFrame()->updatedRegion()), QList<QRect>({ QRect(60, 30, 4, 1) }));
}

constexpr uint32_t kBitmapOffset = sizeof(spa_meta_cursor);
constexpr uint32_t kPixelOffset = sizeof(spa_meta_bitmap);

TEST_F(PipeWireFrameReaderTest, TakesACursorShapeOnlyWhenItLiesWithinItsMeta)
{
    auto bitmap = [](uint32_t width, uint32_t height, int32_t stride, uint32_t offset = kPixelOffset,
                     uint32_t format = SPA_VIDEO_FORMAT_BGRA) {
        return spa_meta_bitmap { format, { width, height }, stride, offset };
    };
    auto fullSize = [](uint32_t height, int32_t stride) {
        return size_t { kBitmapOffset } + kPixelOffset + size_t { height } * static_cast<size_t>(stride);
    };
    struct Case
    {
        const char* name;
        size_t meta_size;
        uint32_t bitmap_offset;
        spa_meta_bitmap bitmap;
    } cases[] = {
        { "bitmap header past the meta", 60, 40, bitmap(2, 2, 8) },
        { "bitmap offset wraps 32 bits", 64, 0xFFFFFFF0u, bitmap(2, 2, 8) },
        { "pixel offset wraps 32 bits", 128, kBitmapOffset, bitmap(2, 2, 8, 0xFFFFFFF0u) },
        { "pixels one byte short", fullSize(2, 8) - 1, kBitmapOffset, bitmap(2, 2, 8) },
        { "385 pixels wide", fullSize(1, 385 * 4), kBitmapOffset, bitmap(385, 1, 385 * 4) },
        { "385 pixels high", fullSize(385, 4), kBitmapOffset, bitmap(1, 385, 4) },
        { "stride shorter than a row", fullSize(2, 8), kBitmapOffset, bitmap(2, 2, 4) },
        { "negative stride", fullSize(2, 8), kBitmapOffset, bitmap(2, 2, -8) },
        { "no pixels", fullSize(2, 8), kBitmapOffset, bitmap(2, 2, 8, 0) },
        { "no format", fullSize(2, 8), kBitmapOffset, bitmap(2, 2, 8, kPixelOffset, 0) },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PipeWireFrameReader reader;
        reader.setFormat({ QSize(kWidth, kHeight) });
        TestBuffer buffer;
        const std::vector<uint8_t> meta = cursorMeta(c.meta_size, c.bitmap_offset, c.bitmap, { 40, 20 });
        buffer.addMeta(SPA_META_Cursor, meta.data(), meta.size());
        reader.read(buffer.get());
        EXPECT_EQ(reader.cursorPosition(), QPoint(40, 20));
        EXPECT_EQ(reader.takeCursor(), nullptr);
    }

    // A fitting RGBA bitmap: its pixels, swapped to BGRA, with the hotspot.
    TestBuffer buffer;
    std::vector<uint8_t> meta =
        cursorMeta(fullSize(2, 12), kBitmapOffset, bitmap(2, 2, 12, kPixelOffset, SPA_VIDEO_FORMAT_RGBA));
    const uint8_t pixels[] = {
        1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 9, 10, 11, 12, 13, 14, 15, 16, 0, 0, 0, 0
    };
    memcpy(meta.data() + kBitmapOffset + kPixelOffset, pixels, sizeof(pixels));
    buffer.addMeta(SPA_META_Cursor, meta.data(), meta.size());
    reader_.read(buffer.get());
    const base::MouseCursor* cursor = reader_.takeCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->size(), QSize(2, 2));
    EXPECT_EQ(cursor->hotspot(), QPoint(2, 3));
    EXPECT_EQ(cursor->image(),
              QByteArray("\x03\x02\x01\x04\x07\x06\x05\x08\x0b\x0a\x09\x0c\x0f\x0e\x0d\x10", 16));
    EXPECT_EQ(reader_.takeCursor(), nullptr);
    reader_.resetCursorCache();
    EXPECT_NE(reader_.takeCursor(), nullptr);
}

// A buffer passed over for a newer one in the same cycle still hands on its cursor shape and its
// changed area; an empty bitmap (no cursor over the surface) becomes one transparent pixel, once.
TEST_F(PipeWireFrameReaderTest, APassedOverBufferKeepsItsShapeAndItsDamage)
{
    // Both slots hold a picture: the next one's changed area is its damage alone.
    TestBuffer first;
    for (int slot = 0; slot < 2; ++slot)
    {
        ASSERT_EQ(reader_.read(first.get()), PipeWireFrameReader::Result::PICTURE);
        ASSERT_NE(reader_.takeFrame(), nullptr);
    }

    TestBuffer passed_over;
    passed_over.addDamage({ { { { 10, 6 }, { 2, 2 } } } });
    std::vector<uint8_t> shape =
        cursorMeta(size_t { kBitmapOffset } + kPixelOffset + 2 * 8, kBitmapOffset,
                   spa_meta_bitmap { SPA_VIDEO_FORMAT_BGRA, { 2, 2 }, 8, kPixelOffset }, { 40, 20 });
    passed_over.addMeta(SPA_META_Cursor, shape.data(), shape.size());
    TestBuffer newest;
    newest.addDamage({ { { { 30, 12 }, { 2, 2 } } } });
    const std::vector<uint8_t> position = cursorMeta(sizeof(spa_meta_cursor), 0, {}, { 41, 20 });
    newest.addMeta(SPA_META_Cursor, position.data(), position.size());
    reader_.skip(passed_over.get());
    ASSERT_EQ(reader_.read(newest.get()), PipeWireFrameReader::Result::PICTURE);

    const base::MouseCursor* cursor = reader_.takeCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->size(), QSize(2, 2));
    EXPECT_EQ(reader_.cursorPosition(), QPoint(41, 20));
    EXPECT_EQ(base::rectsOf(reader_.takeFrame()->updatedRegion()),
              QList<QRect>({ QRect(10, 6, 2, 2), QRect(30, 12, 2, 2) }));

    TestBuffer hidden;
    const std::vector<uint8_t> none =
        cursorMeta(size_t { kBitmapOffset } + kPixelOffset, kBitmapOffset, spa_meta_bitmap {}, { 42, 20 });
    hidden.addMeta(SPA_META_Cursor, none.data(), none.size());
    reader_.read(hidden.get());
    cursor = reader_.takeCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->size(), QSize(1, 1));
    EXPECT_EQ(cursor->image(), QByteArray(4, '\0'));
    reader_.read(hidden.get());
    EXPECT_EQ(reader_.takeCursor(), nullptr);
}

TEST_F(PipeWireFrameReaderTest, DropsCorruptedAndEmptyBuffers)
{
    TestBuffer corrupted;
    spa_meta_header header {};
    header.flags = SPA_META_HEADER_FLAG_CORRUPTED;
    corrupted.addMeta(SPA_META_Header, header);
    EXPECT_EQ(reader_.read(corrupted.get()), PipeWireFrameReader::Result::NO_PICTURE);

    TestBuffer corrupted_chunk;
    corrupted_chunk.chunk().flags = SPA_CHUNK_FLAG_CORRUPTED;
    EXPECT_EQ(reader_.read(corrupted_chunk.get()), PipeWireFrameReader::Result::NO_PICTURE);

    TestBuffer empty;
    empty.chunk().size = 0;
    EXPECT_EQ(reader_.read(empty.get()), PipeWireFrameReader::Result::NO_PICTURE);
    EXPECT_EQ(reader_.takeFrame(), nullptr);
}

} // namespace host
