#ifndef BASE_CODEC_VIDEO_ENCODER_VPX_H
#define BASE_CODEC_VIDEO_ENCODER_VPX_H

#include <QByteArray>
#include <QSize>

#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/codec/video_encoder.h"

namespace base {

struct VpxCodecDeleter
{
    void operator()(vpx_codec_ctx_t* codec) const;
};

// VP8 and VP9 through libvpx. Only the macroblocks that a frame's updated region touches are
// converted and marked active, so an unchanged screen costs next to nothing.
class VideoEncoderVpx final : public VideoEncoder
{
public:
    // The rate control that a bandwidth calls for.
    struct RateControl
    {
        uint32_t target_bitrate; // kbit/s
        uint32_t min_quantizer;
        uint32_t max_quantizer;

        bool operator==(const RateControl& other) const = default;
    };

    // The time at which a frame is encoded; the steady clock unless a caller plays frames at its
    // own pace.
    using Clock = std::function<std::chrono::microseconds()>;

    explicit VideoEncoderVpx(proto::video::Encoding encoding, Clock clock = {});
    ~VideoEncoderVpx() final;

    EncodeResult encode(const Frame* frame, proto::video::Packet* packet) final;
    void setBandwidth(long long bytes_per_second) final;

    static RateControl rateControlFor(long long bytes_per_second);
    const RateControl& rateControl() const { return rate_control_; }

    // One byte per macroblock, row-major; 1 where the last frame was encoded.
    const QByteArray& activeMap() const { return active_map_data_; }

private:
    bool createImage(const QSize& size);
    bool createVp8Codec(const QSize& size);
    bool createVp9Codec(const QSize& size);
    bool createCodec(vpx_codec_iface_t* interface, const QSize& size);
    void prepareImageAndActiveMap(bool full, const Frame* frame, proto::video::Packet* packet);
    void advanceTimestamp(bool first_frame);

    const Clock clock_;
    std::chrono::microseconds last_encode_time_ { 0 };
    // In the codec's time base (microseconds), from the codec's first frame on.
    int64_t pts_ = 0;
    unsigned long duration_ = 0;

    QSize last_size_ { -1, -1 };
    RateControl rate_control_ { 1000, 10, 30 };
    vpx_codec_enc_cfg_t config_ {};
    std::unique_ptr<vpx_codec_ctx_t, VpxCodecDeleter> codec_;
    QByteArray active_map_data_;
    vpx_active_map_t active_map_ {};
    std::unique_ptr<vpx_image_t> image_;
    QByteArray image_buffer_;
};

} // namespace base

#endif // BASE_CODEC_VIDEO_ENCODER_VPX_H
