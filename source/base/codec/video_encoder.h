#ifndef BASE_CODEC_VIDEO_ENCODER_H
#define BASE_CODEC_VIDEO_ENCODER_H

#include <memory>
#include <string>

#include "proto/desktop_video.pb.h"

namespace base {

class Frame;

// Turns captured frames into video packets of one codec. Used on one thread.
class VideoEncoder
{
public:
    enum EncodeResult
    {
        ENCODED = 0,
        // The frame is lost; the next call rebuilds the codec and makes a key frame.
        TEMPORARY_FAILURE = 1,
        // The codec cannot be had: the encoder is of no further use.
        PERMANENT_FAILURE = 2
    };

    virtual ~VideoEncoder();

    // VP8 and VP9; no encoder (and a log line) for any other encoding.
    static std::unique_ptr<VideoEncoder> create(proto::video::Encoding encoding);

    virtual EncodeResult encode(const Frame* frame, proto::video::Packet* packet) = 0;
    virtual void setBandwidth(long long bytes_per_second) = 0;

    proto::video::Encoding encoding() const { return encoding_; }
    bool isKeyFrameRequested() const { return key_frame_requested_; }
    void setKeyFrameRequested(bool requested) { key_frame_requested_ = requested; }

    // Takes back the data of the packet it filled last, once that has been sent, so that the
    // memory serves the next frame; |data| is left empty.
    void takeBackOutputBuffer(std::string* data);

protected:
    static constexpr size_t kOutputBufferReserve = 1024 * 1024;

    explicit VideoEncoder(proto::video::Encoding encoding);

    // Compressed data is written into it and it becomes the packet's data; the packet's old data
    // comes back in exchange, so that its memory is reused from frame to frame.
    std::string& outputBuffer() { return output_buffer_; }

private:
    const proto::video::Encoding encoding_;
    bool key_frame_requested_ = true;
    std::string output_buffer_;
};

} // namespace base

#endif // BASE_CODEC_VIDEO_ENCODER_H
