#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_audio.h"
#include "proto/proto_test_support.h"

namespace proto::audio {
namespace {

using test::bytes;
using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

// Two Opus frames as the host sends them: no timestamp, no sample size.
Packet opusPacket()
{
    Packet packet;
    packet.add_data(bytes("aa"));
    packet.add_data(bytes("bb cc"));
    packet.set_encoding(ENCODING_OPUS);
    packet.set_sampling_rate(Packet::SAMPLING_RATE_48000);
    packet.set_channels(Packet::CHANNELS_STEREO);
    return packet;
}

INSTANTIATE_TEST_SUITE_P(
    Audio, WireFormatTest,
    testing::Values(wire<HostToClient>(
                        "OpusPacket", [](HostToClient& m) { *m.mutable_packet() = opusPacket(); },
                        "0a 0f  12 01 aa  12 02 bb cc  18 03  20 80 f7 02  30 02"),
                    wire<Packet>(
                        "RawSampleSize",
                        [](Packet& m) { m.set_bytes_per_sample(Packet::BYTES_PER_SAMPLE_2); }, "28 02"),
                    // Resuming is an empty Pause.
                    wire<ClientToHost>(
                        "Resume", [](ClientToHost& m) { m.mutable_pause()->set_enable(false); }, "0a 00")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(Audio, MalformedInputTest,
                         testing::Values(malformed<Packet>("SamplingRateCutShort", "20 80 f7"),
                                         malformed<Packet>("ChunkBeyondEnd", "12 05 aa"),
                                         malformed<ClientToHost>("PauseBeyondEnd", "0a 02 08")),
                         caseName<test::MalformedCase>);

TEST(AudioPrinterTest, PrintsRepresentativeMessages)
{
    HostToClient envelope;
    *envelope.mutable_packet() = opusPacket();

    ClientToHost pause;
    pause.mutable_pause()->set_enable(true);

    test::expectPrints({
        { "OpusPacket", debugString(envelope),
          "HostToClient( packet: Packet( timestamp: 0 data# 0 : \"aa\" data# 1 : \"bbcc\" encoding: "
          "ENCODING_OPUS "
          "sampling_rate: SAMPLING_RATE_48000 bytes_per_sample: BYTES_PER_SAMPLE_INVALID channels: "
          "CHANNELS_STEREO "
          ") )" },
        { "EmptyPacket", debugString(Packet()),
          "Packet( timestamp: 0 encoding: ENCODING_UNKNOWN sampling_rate: SAMPLING_RATE_INVALID "
          "bytes_per_sample: BYTES_PER_SAMPLE_INVALID channels: CHANNELS_INVALID )" },
        { "Pause", debugString(pause), "ClientToHost( pause: Pause( enable: true dummy: 0 ) )" },
        { "UnknownRate", debugString(static_cast<Packet_SamplingRate>(22050)),
          "proto::audio::Packet_SamplingRate(UNKNOWN)" },
        { "UnknownSampleSize", debugString(static_cast<Packet_BytesPerSample>(4)),
          "proto::audio::Packet_BytesPerSample(UNKNOWN)" },
        { "UnknownChannels", debugString(static_cast<Packet_Channels>(9)),
          "proto::audio::Packet_Channels(UNKNOWN)" },
        { "UnknownEncoding", debugString(static_cast<Encoding>(4)), "proto::audio::Encoding(UNKNOWN)" },
    });
}

TEST(AudioMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(test::unregisteredTypes(
                    { "proto::audio::Encoding", "proto::audio::Packet_SamplingRate",
                      "proto::audio::Packet::SamplingRate", "proto::audio::Packet_BytesPerSample",
                      "proto::audio::Packet::BytesPerSample", "proto::audio::Packet_Channels",
                      "proto::audio::Packet::Channels", "proto::audio::Packet", "proto::audio::Pause",
                      "proto::audio::HostToClient", "proto::audio::ClientToHost" }),
                testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::audio::Packet::Channels"), QMetaType::fromType<Packet_Channels>());
}

} // namespace
} // namespace proto::audio
