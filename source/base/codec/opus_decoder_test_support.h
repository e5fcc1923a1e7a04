#ifndef BASE_CODEC_OPUS_DECODER_TEST_SUPPORT_H
#define BASE_CODEC_OPUS_DECODER_TEST_SUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

struct OpusDecoder;

namespace base {

// libopus's own decoder at 48000 Hz, as a console would run it: checks the encoder from outside.
class OpusDecoderForTest
{
public:
    explicit OpusDecoderForTest(int channels);
    ~OpusDecoderForTest();

    OpusDecoderForTest(const OpusDecoderForTest&) = delete;
    OpusDecoderForTest& operator=(const OpusDecoderForTest&) = delete;

    bool isValid() const { return decoder_ != nullptr; }

    // Appends the samples of one Opus packet to pcm(); the samples per channel, or the negative
    // error of libopus.
    int decode(const std::string& packet);

    // Everything decoded so far, interleaved.
    const std::vector<int16_t>& pcm() const { return pcm_; }

private:
    OpusDecoder* decoder_ = nullptr;
    const int channels_;
    std::vector<int16_t> pcm_;
};

} // namespace base

#endif // BASE_CODEC_OPUS_DECODER_TEST_SUPPORT_H
