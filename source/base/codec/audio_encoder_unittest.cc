#include "base/codec/audio_encoder.h"

#include <gtest/gtest.h>

#include <opus.h>

#include <cmath>
#include <vector>

#include "base/codec/opus_decoder_test_support.h"
#include "base/codec/tone_test_support.h"
#include "base/logging/log_capture_test_support.h"

namespace base {
namespace {

proto::audio::Packet rawPacket(int sampling_rate, int channels, std::string pcm)
{
    proto::audio::Packet packet;
    packet.set_encoding(proto::audio::ENCODING_RAW);
    packet.set_sampling_rate(static_cast<proto::audio::Packet::SamplingRate>(sampling_rate));
    packet.set_bytes_per_sample(proto::audio::Packet::BYTES_PER_SAMPLE_2);
    packet.set_channels(static_cast<proto::audio::Packet::Channels>(channels));
    packet.add_data(std::move(pcm));
    return packet;
}

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Feeds |seconds| of a sine in packets of |packet_frames| and returns every Opus frame made.
std::vector<std::string> encodeTone(AudioEncoder* encoder, int sampling_rate,
                                    const std::vector<double>& frequencies, int packet_frames, double seconds)
{
    const int channels = static_cast<int>(frequencies.size());
    const int total = static_cast<int>(sampling_rate * seconds);
    std::vector<std::string> frames;
    for (int first = 0; first < total; first += packet_frames)
    {
        proto::audio::Packet output;
        if (encoder->encode(rawPacket(sampling_rate, channels,
                                      sinePcm(sampling_rate, frequencies, 0.5, packet_frames, first)),
                            &output))
        {
            EXPECT_EQ(output.encoding(), proto::audio::ENCODING_OPUS);
            EXPECT_EQ(output.sampling_rate(), proto::audio::Packet::SAMPLING_RATE_48000);
            EXPECT_EQ(output.channels(), channels);
            EXPECT_EQ(output.timestamp(), 0);
            for (const std::string& frame : output.data())
                frames.push_back(frame);
        }
    }
    return frames;
}

TEST(AudioEncoderTest, FloatAndSampleConversionReachBothEndsOfTheRange)
{
    const struct
    {
        float value;
        int16_t sample;
    } to_sample[] = { { 1.0f, 32767 }, { -1.0f, -32768 }, { 0.5f, 16383 }, { -0.5f, -16384 },
                      { 2.0f, 32767 }, { -2.0f, -32768 }, { 0.0f, 0 },     { 0.99999f, 32766 } };
    for (const auto& test_case : to_sample)
        EXPECT_EQ(AudioEncoder::floatToSample(test_case.value), test_case.sample) << test_case.value;

    EXPECT_EQ(AudioEncoder::sampleToFloat(-32768), -1.0f);
    EXPECT_EQ(AudioEncoder::sampleToFloat(32767), 1.0f);
    EXPECT_EQ(AudioEncoder::sampleToFloat(0), 0.0f);
    for (int sample : { -32768, -12345, -1, 0, 1, 12345, 32767 })
    {
        EXPECT_EQ(AudioEncoder::floatToSample(AudioEncoder::sampleToFloat(static_cast<int16_t>(sample))),
                  sample)
            << "round trip of " << sample;
    }
}

TEST(AudioEncoderTest, FramesComeOutWhenTwentyMillisecondsAreThere)
{
    // Each row: packet sizes in samples per channel at one rate, and the frames expected for each.
    const struct
    {
        int rate;
        std::vector<int> packet_frames;
        std::vector<int> frames_out;
    } cases[] = {
        // 10 ms captures: every second one completes a frame.
        { 48000, { 480, 480, 480, 480, 480 }, { 0, 1, 0, 1, 0 } },
        // 100 ms at once: five frames and nothing left over, so the next 960 make exactly one.
        { 48000, { 4800, 959, 1 }, { 5, 0, 1 } },
        // Resampling needs the frame plus one request of the resampler: 882 + 512.
        { 44100, { 1393, 1 }, { 0, 1 } },
        { 96000, { 1919 + 512, 1 }, { 0, 1 } },
    };

    for (const auto& test_case : cases)
    {
        AudioEncoder encoder;
        int first = 0;
        for (size_t i = 0; i < test_case.packet_frames.size(); ++i)
        {
            const int frames = test_case.packet_frames[i];
            proto::audio::Packet output;
            const bool encoded = encoder.encode(
                rawPacket(test_case.rate, 2, sinePcm(test_case.rate, { 440, 660 }, 0.5, frames, first)),
                &output);
            first += frames;
            EXPECT_EQ(output.data_size(), test_case.frames_out[i]) << test_case.rate << " Hz, packet " << i;
            EXPECT_EQ(encoded, test_case.frames_out[i] > 0) << test_case.rate << " Hz, packet " << i;
            for (const std::string& frame : output.data())
            {
                const auto* bytes = reinterpret_cast<const unsigned char*>(frame.data());
                EXPECT_EQ(opus_packet_get_samples_per_frame(bytes, 48000), 960);
                EXPECT_EQ(opus_packet_get_nb_channels(bytes), 2);
            }
        }
    }
}

TEST(AudioEncoderTest, ResamplingKeepsTheFrameRateOfTheInput)
{
    // Whatever the input rate, one second of it is fifty frames (less the resampler's look-ahead).
    for (int rate : { 44100, 96000, 192000 })
    {
        AudioEncoder encoder;
        const std::vector<std::string> frames = encodeTone(&encoder, rate, { 1000, 1000 }, rate / 100, 2.0);
        EXPECT_GE(frames.size(), 98u) << rate;
        EXPECT_LE(frames.size(), 100u) << rate;
    }
}

struct DecodeCase
{
    int rate;
    std::vector<double> frequencies;
};

void PrintTo(const DecodeCase& tone, std::ostream* stream)
{
    *stream << tone.rate << " Hz, " << tone.frequencies.size() << " channels";
}

class AudioEncoderDecodeTest : public testing::TestWithParam<DecodeCase>
{
};

// libopus's decoder must give back each channel's own tone at the same pitch and level.
TEST_P(AudioEncoderDecodeTest, DecodesBackToTheTone)
{
    const DecodeCase& tone = GetParam();
    const int channels = static_cast<int>(tone.frequencies.size());
    AudioEncoder encoder;
    const std::vector<std::string> frames =
        encodeTone(&encoder, tone.rate, tone.frequencies, tone.rate / 100, 2.0);
    ASSERT_GE(frames.size(), 98u);

    OpusDecoderForTest decoder(channels);
    ASSERT_TRUE(decoder.isValid());
    size_t bytes = 0;
    for (const std::string& frame : frames)
    {
        ASSERT_EQ(decoder.decode(frame), 960);
        bytes += frame.size();
    }

    // Near the fixed bit rate of 98304 bit/s.
    const double bits_per_second =
        static_cast<double>(bytes) * 8 / (static_cast<double>(frames.size()) * 0.02);
    EXPECT_GT(bits_per_second, 98304 * 0.7);
    EXPECT_LT(bits_per_second, 98304 * 1.3);

    for (int c = 0; c < channels; ++c)
    {
        std::vector<double> samples = channelOf(decoder.pcm(), channels, c);
        // Past the codec's start-up.
        samples.erase(samples.begin(), samples.begin() + 4800);
        const ToneMeasurement measured = measureTone(samples, 48000);
        const double frequency = tone.frequencies[static_cast<size_t>(c)];
        EXPECT_NEAR(measured.frequency, frequency, frequency * 1e-3) << "channel " << c;
        EXPECT_NEAR(measured.amplitude, 0.5, 0.5 * 0.02) << "channel " << c;
        EXPECT_GT(measured.snr_db, 25) << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioEncoderDecodeTest,
                         testing::Values(DecodeCase { 48000, { 440, 1000 } },
                                         DecodeCase { 44100, { 1000, 440 } }, DecodeCase { 96000, { 2000 } },
                                         DecodeCase { 192000, { 500, 3000 } }));

TEST(AudioEncoderTest, UnsupportedFormatsAreRefusedUntilTheFormatChanges)
{
    ScopedLogCapture log(LOG_ERROR);
    AudioEncoder encoder;
    proto::audio::Packet output;

    const proto::audio::Packet low_rate = rawPacket(22050, 2, sinePcm(22050, { 440, 440 }, 0.5, 2205));
    EXPECT_FALSE(encoder.encode(low_rate, &output));
    EXPECT_FALSE(encoder.encode(low_rate, &output));
    std::string lines = log.take();
    EXPECT_EQ(
        countOf(lines, "Unsupported OPUS parameters: CHANNELS_STEREO channels with 22050 samples per second"),
        1)
        << lines;
    EXPECT_EQ(countOf(lines, "Encoder initialization failed"), 2) << lines;

    const proto::audio::Packet six_channels = rawPacket(48000, 6, std::string(960 * 6 * 2, '\1'));
    EXPECT_FALSE(encoder.encode(six_channels, &output));
    lines = log.take();
    EXPECT_EQ(
        countOf(lines, "Unsupported OPUS parameters: CHANNELS_5_1 channels with 48000 samples per second"), 1)
        << lines;
    EXPECT_EQ(countOf(lines, "Encoder initialization failed"), 1) << lines;

    output.Clear();
    EXPECT_TRUE(encoder.encode(rawPacket(48000, 2, sinePcm(48000, { 440, 440 }, 0.5, 960)), &output));
    EXPECT_EQ(output.data_size(), 1);
}

TEST(AudioEncoderTest, AFormatChangeStartsAfreshWithoutTheOldLeftover)
{
    AudioEncoder encoder;
    proto::audio::Packet output;
    EXPECT_FALSE(encoder.encode(rawPacket(48000, 2, sinePcm(48000, { 440, 440 }, 0.5, 900)), &output));

    // 900 stereo samples waiting would make 60 more mono ones enough if they were kept.
    output.Clear();
    EXPECT_FALSE(encoder.encode(rawPacket(48000, 1, sinePcm(48000, { 440 }, 0.5, 100)), &output));
    output.Clear();
    EXPECT_TRUE(encoder.encode(rawPacket(48000, 1, sinePcm(48000, { 440 }, 0.5, 860)), &output));
    EXPECT_EQ(output.channels(), proto::audio::Packet::CHANNELS_MONO);
    EXPECT_EQ(opus_packet_get_nb_channels(reinterpret_cast<const unsigned char*>(output.data(0).data())), 1);
}

} // namespace
} // namespace base
