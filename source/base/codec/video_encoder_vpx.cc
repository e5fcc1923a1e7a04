#include "base/codec/video_encoder_vpx.h"

#include <QRect>
#include <QThread>

#include <libyuv/convert.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/desktop/frame.h"
#include "base/desktop/region.h"
#include "base/logging/logging.h"

namespace base {

namespace {

constexpr int kMacroBlockSize = 16;
// How far past a changed area the encoders' filters reach.
constexpr int kVp8Margin = 3;
constexpr int kVp9Margin = 8;
// libvpx's planar YV12 code; the plane pointers below make the chroma order explicit.
constexpr vpx_img_fmt_t kImageFormat = static_cast<vpx_img_fmt_t>(0x301);
// The rate control spends on a frame the bandwidth of its duration, so each frame lasts from the
// frame before it: one fixed duration overspends the bandwidth at any higher frame rate. The first
// frame of a codec and each frame after a pause take bounded durations, so that a pause neither
// starves nor floods the picture after it; two frames closer than the capture's fastest rate (60
// a second) do not make the next one a sliver.
constexpr std::chrono::microseconds kFirstFrameDuration { 40000 };
constexpr std::chrono::microseconds kMinFrameDuration { 16667 };
constexpr std::chrono::microseconds kMaxFrameDuration { 200000 };
// VP8 at speed 4 on every frame (a negative value fixes the speed): from a positive value libvpx
// picks each frame's speed from how long the frames before took, which on a busy machine swings.
// On moving screen content the faster speeds code a moving window with more bytes, which costs
// more CPU than they save; speed 3 doubles the time.
constexpr int kVp8Speed = -4;

int alignUp(int value, int alignment)
{
    return (value + alignment - 1) & ~(alignment - 1);
}

int vp9Threads(int processors)
{
    return processors <= 3 ? 2 : std::min(processors / 2, 4);
}

bool controlSucceeded(vpx_codec_err_t error, const char* name)
{
    if (error == VPX_CODEC_OK)
        return true;
    LOG(ERROR) << ("vpx_codec_control(" + std::string(name) + ") failed:").c_str() << error;
    return false;
}

#define TELVO_VPX_CONTROL(codec, id, value) controlSucceeded(vpx_codec_control(codec, id, value), #id)

} // namespace

void VpxCodecDeleter::operator()(vpx_codec_ctx_t* codec) const
{
    if (!codec)
        return;
    vpx_codec_destroy(codec);
    delete codec;
}

VideoEncoderVpx::VideoEncoderVpx(proto::video::Encoding encoding, Clock clock)
    : VideoEncoder(encoding), clock_(clock ? std::move(clock) : [] {
          return std::chrono::duration_cast<std::chrono::microseconds>(
              std::chrono::steady_clock::now().time_since_epoch());
      })
{
}

VideoEncoderVpx::~VideoEncoderVpx() = default;

// static
VideoEncoderVpx::RateControl VideoEncoderVpx::rateControlFor(long long bytes_per_second)
{
    if (bytes_per_second <= 0)
        return RateControl { 1000, 10, 30 };

    // 85 % of the bandwidth in kbit/s: B x 8 / 1000 x 0.85. Far above the cap the product would
    // wrap around to a small rate.
    constexpr uint64_t kMaxBitrate = 16000;
    const uint64_t bandwidth = static_cast<uint64_t>(bytes_per_second);
    const uint64_t target = bandwidth > kMaxBitrate * 100000 / 680
                                ? kMaxBitrate
                                : std::clamp<uint64_t>(bandwidth * 680 / 100000, 100, kMaxBitrate);
    const auto target_bitrate = static_cast<uint32_t>(target);

    if (bandwidth < 307200)
        return RateControl { target_bitrate, 16, 50 };
    if (bandwidth < 1048576)
        return RateControl { target_bitrate, 12, 40 };
    if (bandwidth < 2097152)
        return RateControl { target_bitrate, 10, 32 };
    return RateControl { target_bitrate, 8, 25 };
}

void VideoEncoderVpx::setBandwidth(long long bytes_per_second)
{
    rate_control_ = rateControlFor(bytes_per_second);
    if (!codec_)
        return;

    config_.rc_target_bitrate = rate_control_.target_bitrate;
    config_.rc_min_quantizer = rate_control_.min_quantizer;
    config_.rc_max_quantizer = rate_control_.max_quantizer;

    const vpx_codec_err_t error = vpx_codec_enc_config_set(codec_.get(), &config_);
    if (error != VPX_CODEC_OK)
        LOG(ERROR) << "vpx_codec_enc_config_set failed:" << error;
}

VideoEncoder::EncodeResult VideoEncoderVpx::encode(const Frame* frame, proto::video::Packet* packet)
{
    packet->set_encoding(encoding());
    bool key_frame = isKeyFrameRequested();
    bool new_codec = false;

    const QSize& size = frame->size();
    if (size != last_size_)
    {
        last_size_ = size;
        if (!createImage(size))
        {
            last_size_ = QSize(-1, -1);
            return PERMANENT_FAILURE;
        }

        active_map_data_.fill(0, static_cast<qsizetype>(active_map_.rows) * active_map_.cols);
        active_map_.active_map = reinterpret_cast<uint8_t*>(active_map_data_.data());

        const bool created =
            encoding() == proto::video::ENCODING_VP9 ? createVp9Codec(size) : createVp8Codec(size);
        if (!created)
        {
            LOG(ERROR) << (encoding() == proto::video::ENCODING_VP9 ? "Unable to create VP9 codec"
                                                                    : "Unable to create VP8 codec");
            last_size_ = QSize(-1, -1);
            codec_.reset();
            return PERMANENT_FAILURE;
        }
        new_codec = true;
        key_frame = true;
    }
    advanceTimestamp(new_codec);

    if (key_frame)
    {
        proto::video::Rect* video_rect = packet->mutable_format()->mutable_video_rect();
        video_rect->set_width(last_size_.width());
        video_rect->set_height(last_size_.height());
    }

    prepareImageAndActiveMap(key_frame, frame, packet);

    // Every later failure leaves the codec in an unknown state: it is rebuilt for the next frame.
    auto temporaryFailure = [this]() {
        last_size_ = QSize(-1, -1);
        return TEMPORARY_FAILURE;
    };

    if (!TELVO_VPX_CONTROL(codec_.get(), VP8E_SET_ACTIVEMAP, &active_map_))
        return temporaryFailure();

    std::string& buffer = outputBuffer();
    if (buffer.capacity() < kOutputBufferReserve)
        buffer.reserve(kOutputBufferReserve);
    buffer.resize(buffer.capacity());

    const vpx_fixed_buf_t output = { buffer.data(), buffer.size() };
    vpx_codec_err_t error = vpx_codec_set_cx_data_buf(codec_.get(), &output, 0, 0);
    if (error != VPX_CODEC_OK)
    {
        LOG(ERROR) << "vpx_codec_set_cx_data_buf failed:" << error;
        return temporaryFailure();
    }

    if (key_frame)
        packet->set_flags(proto::video::PACKET_FLAG_IS_KEY_FRAME);

    const vpx_enc_frame_flags_t flags = key_frame ? VPX_EFLAG_FORCE_KF : 0;
    error = vpx_codec_encode(codec_.get(), image_.get(), pts_, duration_, flags, VPX_DL_REALTIME);
    if (error != VPX_CODEC_OK)
    {
        LOG(ERROR) << "vpx_codec_encode failed:" << error;
        return temporaryFailure();
    }

    vpx_codec_iter_t iter = nullptr;
    const vpx_codec_cx_pkt_t* vpx_packet = nullptr;
    while ((vpx_packet = vpx_codec_get_cx_data(codec_.get(), &iter)) != nullptr)
    {
        if (vpx_packet->kind == VPX_CODEC_CX_FRAME_PKT)
            break;
    }

    if (vpx_packet)
    {
        const auto* data = static_cast<const char*>(vpx_packet->data.frame.buf);
        const size_t data_size = vpx_packet->data.frame.sz;
        if (data == buffer.data())
        {
            buffer.resize(data_size);
        }
        else
        {
            // It did not fit the offered buffer: the data is libvpx's own.
            buffer.resize(data_size);
            memcpy(buffer.data(), data, data_size);
        }
        packet->mutable_data()->swap(buffer);
    }

    setKeyFrameRequested(false);
    return ENCODED;
}

void VideoEncoderVpx::advanceTimestamp(bool new_codec)
{
    const std::chrono::microseconds now = clock_();
    if (new_codec)
    {
        pts_ = 0;
        duration_ = static_cast<unsigned long>(kFirstFrameDuration.count());
    }
    else
    {
        // Each frame begins where the one before it ends: libvpx reads the time between the ends
        // of two frames as the later one's duration.
        pts_ += static_cast<int64_t>(duration_);
        duration_ = static_cast<unsigned long>(
            std::clamp(now - last_encode_time_, kMinFrameDuration, kMaxFrameDuration).count());
    }
    last_encode_time_ = now;
}

bool VideoEncoderVpx::createImage(const QSize& size)
{
    const int width = alignUp(size.width(), kMacroBlockSize);
    const int height = alignUp(size.height(), kMacroBlockSize);
    const int y_stride = width;
    const int uv_stride = alignUp(width / 2, kMacroBlockSize);
    const qsizetype y_bytes = static_cast<qsizetype>(y_stride) * height;
    const qsizetype uv_bytes = static_cast<qsizetype>(uv_stride) * (height / 2);

    image_.reset();
    image_buffer_ = QByteArray();
    image_buffer_.fill(static_cast<char>(128), y_bytes + 2 * uv_bytes);

    auto image = std::make_unique<vpx_image_t>();
    memset(image.get(), 0, sizeof(vpx_image_t));
    image->fmt = kImageFormat;
    image->w = image->d_w = static_cast<unsigned int>(size.width());
    image->h = image->d_h = static_cast<unsigned int>(size.height());
    image->x_chroma_shift = 1;
    image->y_chroma_shift = 1;

    auto* planes = reinterpret_cast<unsigned char*>(image_buffer_.data());
    image->planes[VPX_PLANE_Y] = planes;
    image->planes[VPX_PLANE_U] = planes + y_bytes;
    image->planes[VPX_PLANE_V] = planes + y_bytes + uv_bytes;
    image->stride[VPX_PLANE_Y] = y_stride;
    image->stride[VPX_PLANE_U] = uv_stride;
    image->stride[VPX_PLANE_V] = uv_stride;
    image_ = std::move(image);

    active_map_.rows = static_cast<unsigned int>((size.height() + kMacroBlockSize - 1) / kMacroBlockSize);
    active_map_.cols = static_cast<unsigned int>((size.width() + kMacroBlockSize - 1) / kMacroBlockSize);
    return true;
}

bool VideoEncoderVpx::createCodec(vpx_codec_iface_t* interface, const QSize& size)
{
    codec_.reset(new vpx_codec_ctx_t());

    vpx_codec_err_t error = vpx_codec_enc_config_default(interface, &config_, 0);
    if (error != VPX_CODEC_OK)
    {
        LOG(ERROR) << "vpx_codec_enc_config_default failed:" << error;
        return false;
    }

    const bool vp9 = encoding() == proto::video::ENCODING_VP9;
    const int processors = QThread::idealThreadCount();

    config_.g_timebase.num = 1;
    config_.g_timebase.den = 1000000;
    config_.g_w = static_cast<unsigned int>(size.width());
    config_.g_h = static_cast<unsigned int>(size.height());
    config_.g_pass = VPX_RC_ONE_PASS;
    config_.g_lag_in_frames = 0;
    config_.rc_dropframe_thresh = 0;
    config_.rc_end_usage = VPX_VBR;
    config_.rc_undershoot_pct = 100;
    config_.rc_overshoot_pct = 15;
    config_.kf_min_dist = 10000;
    config_.kf_max_dist = 10000;
    config_.g_profile = vp9 ? 0 : 2;
    // VP8 on one thread: its second thread costs more CPU than it saves (libvpx's threads spin
    // while they wait) and stalls small updates for tens of milliseconds on a loaded machine.
    config_.g_threads = static_cast<unsigned int>(vp9 ? vp9Threads(processors) : 1);
    config_.rc_target_bitrate = rate_control_.target_bitrate;
    config_.rc_min_quantizer = rate_control_.min_quantizer;
    config_.rc_max_quantizer = rate_control_.max_quantizer;

    error = vpx_codec_enc_init(codec_.get(), interface, &config_, 0);
    if (error != VPX_CODEC_OK)
    {
        LOG(ERROR) << "vpx_codec_enc_init failed:" << error;
        return false;
    }
    return true;
}

bool VideoEncoderVpx::createVp8Codec(const QSize& size)
{
    if (!createCodec(vpx_codec_vp8_cx(), size))
        return false;

    vpx_codec_ctx_t* codec = codec_.get();
    return TELVO_VPX_CONTROL(codec, VP8E_SET_CPUUSED, kVp8Speed) &&
           TELVO_VPX_CONTROL(codec, VP8E_SET_SCREEN_CONTENT_MODE, 1u) &&
           TELVO_VPX_CONTROL(codec, VP8E_SET_NOISE_SENSITIVITY, 0u) &&
           TELVO_VPX_CONTROL(codec, VP8E_SET_TOKEN_PARTITIONS, 3);
}

bool VideoEncoderVpx::createVp9Codec(const QSize& size)
{
    if (!createCodec(vpx_codec_vp9_cx(), size))
        return false;

    vpx_codec_ctx_t* codec = codec_.get();
    // Tiles only pay off with the four threads of eight processors and more.
    if (QThread::idealThreadCount() / 2 > 3 && !TELVO_VPX_CONTROL(codec, VP9E_SET_TILE_COLUMNS, 2))
        return false;

    return TELVO_VPX_CONTROL(codec, VP9E_SET_ROW_MT, 1u) && TELVO_VPX_CONTROL(codec, VP8E_SET_CPUUSED, 6) &&
           TELVO_VPX_CONTROL(codec, VP9E_SET_TUNE_CONTENT, VP9E_CONTENT_SCREEN) &&
           TELVO_VPX_CONTROL(codec, VP9E_SET_NOISE_SENSITIVITY, 0u) &&
           TELVO_VPX_CONTROL(codec, VP9E_SET_AQ_MODE, 3u);
}

void VideoEncoderVpx::prepareImageAndActiveMap(bool full, const Frame* frame, proto::video::Packet* packet)
{
    const QRect image_rect(0, 0, static_cast<int>(image_->w), static_cast<int>(image_->h));

    Region work_region;
    if (full)
    {
        work_region = image_rect;
    }
    else
    {
        const int margin = encoding() == proto::video::ENCODING_VP9 ? kVp9Margin : kVp8Margin;
        for (const QRect& rect : frame->updatedRegion())
        {
            // Even corners and sides, as the chroma planes have half the resolution.
            QRect grown;
            grown.setCoords((rect.left() - margin) & ~1, (rect.top() - margin) & ~1,
                            (rect.right() + margin + 1) | 1, (rect.bottom() + margin + 1) | 1);
            work_region.addRect(grown);
        }
        work_region.intersect(image_rect);
    }

    active_map_data_.fill(0);

    uint8_t* const y_plane = image_->planes[VPX_PLANE_Y];
    uint8_t* const u_plane = image_->planes[VPX_PLANE_U];
    uint8_t* const v_plane = image_->planes[VPX_PLANE_V];
    const int y_stride = image_->stride[VPX_PLANE_Y];
    const int uv_stride = image_->stride[VPX_PLANE_U];

    for (const QRect& rect : work_region)
    {
        const int x = rect.x();
        const int y = rect.y();
        const int w = rect.width();
        const int h = rect.height();

        const int64_t y_offset = static_cast<int64_t>(y) * y_stride + x;
        const int64_t uv_offset = static_cast<int64_t>(y) * uv_stride / 2 + x / 2;
        libyuv::ARGBToI420(frame->frameDataAtPos(x, y), frame->stride(), y_plane + y_offset, y_stride,
                           u_plane + uv_offset, uv_stride, v_plane + uv_offset, uv_stride, w, h);

        for (int row = y / kMacroBlockSize; row <= (y + h - 1) / kMacroBlockSize; ++row)
        {
            char* map_row = active_map_data_.data() + static_cast<qsizetype>(row) * active_map_.cols;
            memset(map_row + x / kMacroBlockSize, 1,
                   static_cast<size_t>((x + w - 1) / kMacroBlockSize - x / kMacroBlockSize + 1));
        }

        proto::video::Rect* dirty_rect = packet->add_dirty_rect();
        dirty_rect->set_x(x);
        dirty_rect->set_y(y);
        dirty_rect->set_width(w);
        dirty_rect->set_height(h);
    }
}

#undef TELVO_VPX_CONTROL

} // namespace base
