#include "base/codec/video_encoder.h"

#include "base/codec/video_encoder_vpx.h"
#include "base/logging/logging.h"

namespace base {

VideoEncoder::VideoEncoder(proto::video::Encoding encoding) : encoding_(encoding)
{
    output_buffer_.reserve(kOutputBufferReserve);
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::takeBackOutputBuffer(std::string* data)
{
    output_buffer_.swap(*data);
    data->clear();
}

// static
std::unique_ptr<VideoEncoder> VideoEncoder::create(proto::video::Encoding encoding)
{
    switch (encoding)
    {
        case proto::video::ENCODING_VP8:
        case proto::video::ENCODING_VP9: return std::make_unique<VideoEncoderVpx>(encoding);
        default: LOG(ERROR) << "Unsupported video encoding:" << static_cast<int>(encoding); return nullptr;
    }
}

} // namespace base
