#include "base/codec/video_encoder_vpx.h"

#include <gtest/gtest.h>

#include <QList>

#include <chrono>
#include <cstring>

#include "base/codec/moving_pattern_test_support.h"
#include "base/codec/vpx_decoder_test_support.h"
#include "base/desktop/differ.h"
#include "base/desktop/frame_aligned.h"
#include "base/desktop/region.h"
#include "base/logging/log_capture_test_support.h"
#include "testing/qt_gtest_printers.h"

namespace base {
namespace {

using RateControl = VideoEncoderVpx::RateControl;

QList<QRect> dirtyRectsOf(const proto::video::Packet& packet)
{
    QList<QRect> rects;
    for (const proto::video::Rect& rect : packet.dirty_rect())
        rects.append(QRect(rect.x(), rect.y(), rect.width(), rect.height()));
    return rects;
}

// The macroblocks flagged in the active map, as (column, row).
QList<QPoint> activeBlocksOf(const VideoEncoderVpx& encoder, const QSize& size)
{
    const int columns = (size.width() + 15) / 16;
    QList<QPoint> blocks;
    const QByteArray& map = encoder.activeMap();
    for (qsizetype i = 0; i < map.size(); ++i)
    {
        if (map[i])
            blocks.append(QPoint(static_cast<int>(i % columns), static_cast<int>(i / columns)));
    }
    return blocks;
}

std::unique_ptr<FrameAligned> desktopFrame(const QSize& size)
{
    std::unique_ptr<FrameAligned> frame = FrameAligned::create(size, 32);
    MovingPattern(size).renderDesktop(frame.get());
    return frame;
}

TEST(VideoEncoderTest, CreateTakesVp8AndVp9Only)
{
    ScopedLogCapture log(LOG_ERROR);
    for (proto::video::Encoding encoding : { proto::video::ENCODING_VP8, proto::video::ENCODING_VP9 })
    {
        std::unique_ptr<VideoEncoder> encoder = VideoEncoder::create(encoding);
        ASSERT_TRUE(encoder);
        EXPECT_EQ(encoder->encoding(), encoding);
        EXPECT_TRUE(encoder->isKeyFrameRequested());
    }
    EXPECT_EQ(log.takeCount(""), 0);

    EXPECT_FALSE(VideoEncoder::create(proto::video::ENCODING_UNKNOWN));
    EXPECT_EQ(log.takeCount("Unsupported video encoding: 0"), 1);
    EXPECT_FALSE(VideoEncoder::create(static_cast<proto::video::Encoding>(3)));
    EXPECT_EQ(log.takeCount("Unsupported video encoding: 3"), 1);
}

TEST(VideoEncoderTest, BandwidthTable)
{
    struct Case
    {
        long long bandwidth;
        RateControl rate_control;
    };
    const Case cases[] = {
        { -5, { 1000, 10, 30 } },      { 0, { 1000, 10, 30 } },       { 1000, { 100, 16, 50 } },
        { 100000, { 680, 16, 50 } },   { 307199, { 2088, 16, 50 } },  { 307200, { 2088, 12, 40 } },
        { 1048575, { 7130, 12, 40 } }, { 1048576, { 7130, 10, 32 } }, { 2097151, { 14260, 10, 32 } },
        { 2097152, { 14260, 8, 25 } }, { 5000000, { 16000, 8, 25 } }, { 1LL << 62, { 16000, 8, 25 } },
    };
    for (const Case& c : cases)
    {
        const RateControl result = VideoEncoderVpx::rateControlFor(c.bandwidth);
        EXPECT_EQ(result.target_bitrate, c.rate_control.target_bitrate) << c.bandwidth;
        EXPECT_EQ(result.min_quantizer, c.rate_control.min_quantizer) << c.bandwidth;
        EXPECT_EQ(result.max_quantizer, c.rate_control.max_quantizer) << c.bandwidth;
    }

    VideoEncoderVpx encoder(proto::video::ENCODING_VP8);
    EXPECT_EQ(encoder.rateControl(), (RateControl { 1000, 10, 30 }));
    encoder.setBandwidth(307200);
    EXPECT_EQ(encoder.rateControl(), (RateControl { 2088, 12, 40 }));
}

class VideoEncoderCodecTest : public testing::TestWithParam<proto::video::Encoding>
{
protected:
    bool isVp9() const { return GetParam() == proto::video::ENCODING_VP9; }

    VideoEncoderVpx encoder_ { GetParam() };
};

INSTANTIATE_TEST_SUITE_P(Codecs, VideoEncoderCodecTest,
                         testing::Values(proto::video::ENCODING_VP8, proto::video::ENCODING_VP9),
                         [](const testing::TestParamInfo<proto::video::Encoding>& info) {
                             return info.param == proto::video::ENCODING_VP9 ? "VP9" : "VP8";
                         });

TEST_P(VideoEncoderCodecTest, KeyFrameCoversTheWholeImage)
{
    const QSize size(1366, 768);
    std::unique_ptr<FrameAligned> frame = desktopFrame(size);
    frame->updatedRegion().addRect(5, 5, 6, 6);

    proto::video::Packet packet;
    ASSERT_EQ(encoder_.encode(frame.get(), &packet), VideoEncoder::ENCODED);
    EXPECT_EQ(packet.encoding(), GetParam());
    EXPECT_EQ(packet.flags(), static_cast<uint32_t>(proto::video::PACKET_FLAG_IS_KEY_FRAME));
    ASSERT_TRUE(packet.has_format());
    EXPECT_EQ(packet.format().video_rect().width(), 1366);
    EXPECT_EQ(packet.format().video_rect().height(), 768);
    EXPECT_EQ(dirtyRectsOf(packet), QList<QRect> { QRect(0, 0, 1366, 768) });
    EXPECT_FALSE(packet.data().empty());
    EXPECT_EQ(encoder_.activeMap(), QByteArray(48 * 86, 1));
    EXPECT_FALSE(encoder_.isKeyFrameRequested());

    // A requested key frame, and one for every new size.
    encoder_.setKeyFrameRequested(true);
    proto::video::Packet requested;
    ASSERT_EQ(encoder_.encode(frame.get(), &requested), VideoEncoder::ENCODED);
    EXPECT_EQ(requested.flags(), 1u);
    EXPECT_EQ(dirtyRectsOf(requested), QList<QRect> { QRect(0, 0, 1366, 768) });

    std::unique_ptr<FrameAligned> smaller = desktopFrame(QSize(800, 600));
    proto::video::Packet resized;
    ASSERT_EQ(encoder_.encode(smaller.get(), &resized), VideoEncoder::ENCODED);
    EXPECT_EQ(resized.flags(), 1u);
    EXPECT_EQ(resized.format().video_rect().width(), 800);
    EXPECT_EQ(dirtyRectsOf(resized), QList<QRect> { QRect(0, 0, 800, 600) });

    VpxDecoderForTest decoder(isVp9());
    ASSERT_TRUE(decoder.isValid());
    ASSERT_TRUE(decoder.decode(packet.data()));
    EXPECT_EQ(decoder.width(), 1366);
    EXPECT_GT(decoder.psnr(*frame), 30.0);
}

TEST_P(VideoEncoderCodecTest, UnchangedFrameFlagsNothing)
{
    std::unique_ptr<FrameAligned> frame = desktopFrame(QSize(320, 240));
    proto::video::Packet key;
    ASSERT_EQ(encoder_.encode(frame.get(), &key), VideoEncoder::ENCODED);

    proto::video::Packet packet;
    ASSERT_EQ(encoder_.encode(frame.get(), &packet), VideoEncoder::ENCODED);
    EXPECT_EQ(packet.encoding(), GetParam());
    EXPECT_EQ(packet.dirty_rect_size(), 0);
    EXPECT_FALSE(packet.has_format());
    EXPECT_EQ(packet.flags(), 0u);
    EXPECT_EQ(encoder_.activeMap(), QByteArray(15 * 20, 0));
    EXPECT_LT(packet.data().size(), 256u) << "nothing changed, next to nothing to say";
}

TEST_P(VideoEncoderCodecTest, OnePixelMarksItsMacroblocksWithTheMargin)
{
    const QSize size(320, 240);
    std::unique_ptr<FrameAligned> frame = desktopFrame(size);
    proto::video::Packet key;
    ASSERT_EQ(encoder_.encode(frame.get(), &key), VideoEncoder::ENCODED);

    memset(frame->frameDataAtPos(10, 10), 0xFF, 4);
    frame->updatedRegion().clear();
    frame->updatedRegion().addRect(10, 10, 11, 11);

    proto::video::Packet packet;
    ASSERT_EQ(encoder_.encode(frame.get(), &packet), VideoEncoder::ENCODED);
    if (isVp9())
    {
        EXPECT_EQ(dirtyRectsOf(packet), QList<QRect> { QRect(2, 2, 18, 18) });
        EXPECT_EQ(activeBlocksOf(encoder_, size), (QList<QPoint> { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } }));
    }
    else
    {
        EXPECT_EQ(dirtyRectsOf(packet), QList<QRect> { QRect(6, 6, 10, 10) });
        EXPECT_EQ(activeBlocksOf(encoder_, size), QList<QPoint> { QPoint(0, 0) });
    }

    // At the far corner the margin is clipped to the image.
    frame->updatedRegion().clear();
    frame->updatedRegion().addRect(319, 239, 320, 240);
    proto::video::Packet corner;
    ASSERT_EQ(encoder_.encode(frame.get(), &corner), VideoEncoder::ENCODED);
    const int margin = isVp9() ? 8 : 3;
    const int left = (319 - margin) & ~1;
    const int top = (239 - margin) & ~1;
    EXPECT_EQ(dirtyRectsOf(corner), QList<QRect> { QRect(QPoint(left, top), QPoint(319, 239)) });
    EXPECT_EQ(activeBlocksOf(encoder_, size).back(), QPoint(19, 14));
}

// From outside the code: libvpx's decoder turns the packets of a moving picture back into that
// picture, and every block that changed is inside the packet's dirty rectangles.
class VideoEncoderStreamTest : public testing::TestWithParam<std::tuple<proto::video::Encoding, QSize>>
{
};

INSTANTIATE_TEST_SUITE_P(
    CodecsAndSizes, VideoEncoderStreamTest,
    testing::Combine(testing::Values(proto::video::ENCODING_VP8, proto::video::ENCODING_VP9),
                     testing::Values(QSize(1366, 768), QSize(317, 203))),
    [](const testing::TestParamInfo<std::tuple<proto::video::Encoding, QSize>>& info) {
        const QSize size = std::get<1>(info.param);
        return std::string(std::get<0>(info.param) == proto::video::ENCODING_VP9 ? "VP9" : "VP8") + "_" +
               std::to_string(size.width()) + "x" + std::to_string(size.height());
    });

TEST_P(VideoEncoderStreamTest, DecodesToTheMovingPatternAndCoversEveryChangedBlock)
{
    const proto::video::Encoding encoding = std::get<0>(GetParam());
    const QSize size = std::get<1>(GetParam());
    const MovingPattern pattern(size);

    std::unique_ptr<FrameAligned> previous = FrameAligned::create(size, 32);
    std::unique_ptr<FrameAligned> current = FrameAligned::create(size, 32);
    Differ differ(size, current->stride());
    VideoEncoderVpx encoder(encoding);
    VpxDecoderForTest decoder(encoding == proto::video::ENCODING_VP9);
    ASSERT_TRUE(decoder.isValid());

    constexpr int kFrames = 24;
    double min_psnr = 1000;
    for (int index = 0; index < kFrames; ++index)
    {
        SCOPED_TRACE(testing::Message() << "frame " << index);
        pattern.render(index, current.get());
        Region& changed = current->updatedRegion();
        differ.calcDirtyRegion(previous->frameData(), current->frameData(), &changed);
        if (index > 0)
        {
            ASSERT_FALSE(changed.isEmpty()) << "the pattern moves every frame";
        }

        proto::video::Packet packet;
        ASSERT_EQ(encoder.encode(current.get(), &packet), VideoEncoder::ENCODED);
        ASSERT_FALSE(packet.data().empty());

        Region dirty;
        for (const QRect& rect : dirtyRectsOf(packet))
        {
            ASSERT_TRUE(QRect(QPoint(0, 0), size).contains(rect)) << rect.x() << "," << rect.y();
            dirty.addRect(rect);
        }
        for (const QRect& block : changed)
        {
            Region covered = dirty.intersected(block);
            Region whole;
            whole = block;
            ASSERT_EQ(covered, whole) << "changed block " << block.x() << "," << block.y() << " not covered";
        }

        ASSERT_TRUE(decoder.decode(packet.data()));
        const double psnr = decoder.psnr(*current);
        EXPECT_GT(psnr, 30.0);
        min_psnr = std::min(min_psnr, psnr);

        std::swap(previous, current);
    }
    RecordProperty("min_psnr", std::to_string(min_psnr));
}

TEST(VideoEncoderBandwidthTest, LessBandwidthGivesFewerBytes)
{
    const QSize size(640, 360);
    const MovingPattern pattern(size);

    auto bytesAt = [&](long long bandwidth) {
        std::unique_ptr<FrameAligned> frame = FrameAligned::create(size, 32);
        VideoEncoderVpx encoder(proto::video::ENCODING_VP8);
        encoder.setBandwidth(bandwidth);
        size_t bytes = 0;
        for (int index = 0; index < 20; ++index)
        {
            pattern.render(index, frame.get());
            frame->updatedRegion() = QRect(QPoint(0, 0), size);
            proto::video::Packet packet;
            EXPECT_EQ(encoder.encode(frame.get(), &packet), VideoEncoder::ENCODED);
            bytes += packet.data().size();
            // The codec exists from here on: a change now goes through the running codec.
            if (index == 0)
                encoder.setBandwidth(bandwidth);
        }
        return bytes;
    };

    ScopedLogCapture log(LOG_ERROR);
    const size_t low = bytesAt(20000);
    const size_t high = bytesAt(5000000);
    EXPECT_LT(low * 3, high * 2) << low << " vs " << high;
    EXPECT_EQ(log.takeCount("vpx_codec_enc_config_set failed"), 0);
}

// A link's bandwidth holds at whatever rate the screen changes: libvpx learns how long each frame
// lasted, so three times the frames share about the same bytes. Four seconds of a moving 1280 x 720
// picture at 10 and at 30 frames a second.
TEST(VideoEncoderBandwidthTest, MoreFramesShareTheBandwidth)
{
    const QSize size(1280, 720);
    const MovingPattern pattern(size);

    auto kbpsAt = [&](int fps) {
        int index = 0;
        VideoEncoderVpx encoder(proto::video::ENCODING_VP8,
                                [&] { return std::chrono::microseconds(index * 1000000LL / fps); });
        encoder.setBandwidth(150000);
        std::unique_ptr<FrameAligned> frame = FrameAligned::create(size, 32);
        const int frames = 4 * fps;
        double bytes = 0;
        for (; index < frames; ++index)
        {
            pattern.render(index, frame.get());
            frame->updatedRegion() = QRect(QPoint(0, 0), size);
            proto::video::Packet packet;
            EXPECT_EQ(encoder.encode(frame.get(), &packet), VideoEncoder::ENCODED);
            // The key frame costs the same at both rates.
            if (index > 0)
                bytes += static_cast<double>(packet.data().size());
        }
        return bytes * 8 / 1000 / 4;
    };

    const double slow = kbpsAt(10);
    const double fast = kbpsAt(30);
    EXPECT_LT(fast, slow * 2.5) << slow << " kbit/s at 10 frames a second, " << fast << " at 30";
}

} // namespace
} // namespace base
