#include "base/codec/opus_decoder_test_support.h"

#include <opus.h>

namespace base {

namespace {

// The longest packet Opus allows: 120 ms at 48000 Hz.
constexpr int kMaxFrameSamples = 5760;

} // namespace

OpusDecoderForTest::OpusDecoderForTest(int channels) : channels_(channels)
{
    int error = OPUS_OK;
    decoder_ = opus_decoder_create(48000, channels, &error);
    if (error != OPUS_OK)
        decoder_ = nullptr;
}

OpusDecoderForTest::~OpusDecoderForTest()
{
    if (decoder_)
        opus_decoder_destroy(decoder_);
}

int OpusDecoderForTest::decode(const std::string& packet)
{
    std::vector<int16_t> samples(static_cast<size_t>(kMaxFrameSamples * channels_));
    const int decoded =
        opus_decode(decoder_, reinterpret_cast<const unsigned char*>(packet.data()),
                    static_cast<opus_int32>(packet.size()), samples.data(), kMaxFrameSamples, 0);
    if (decoded > 0)
        pcm_.insert(pcm_.end(), samples.begin(), samples.begin() + decoded * channels_);
    return decoded;
}

} // namespace base
