#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_video.h"
#include "proto/proto_test_support.h"

namespace proto::video {
namespace {

using test::bytes;
using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

Rect rect(int width, int height)
{
    Rect message;
    message.set_width(width);
    message.set_height(height);
    return message;
}

// A key frame as the screen worker fills it.
Packet keyFrame()
{
    Packet packet;
    packet.set_encoding(ENCODING_VP8);
    *packet.mutable_format()->mutable_video_rect() = rect(1280, 720);
    packet.mutable_format()->mutable_screen_size()->set_width(1920);
    packet.mutable_format()->mutable_screen_size()->set_height(1080);
    packet.mutable_format()->set_capturer_type(SCREEN_CAPTURER_TYPE_LINUX_X11);
    *packet.add_dirty_rect() = rect(1280, 720);
    packet.set_data(bytes("01 02"));
    packet.set_flags(PACKET_FLAG_IS_KEY_FRAME);
    return packet;
}

INSTANTIATE_TEST_SUITE_P(
    Video, WireFormatTest,
    testing::Values(
        // PacketFormat has no field 2: screen_size is field 3.
        wire<HostToClient>(
            "KeyFrame", [](HostToClient& m) { *m.mutable_packet() = keyFrame(); },
            "0a 24  08 02  12 12 0a 06 18 80 0a 20 d0 05  1a 06 08 80 0f 10 b8 08  20 04  "
            "1a 06 18 80 0a 20 d0 05  22 02 01 02  30 01"),
        wire<HostToClient>(
            "ErrorReport", [](HostToClient& m) { m.mutable_packet()->set_error_code(ERROR_CODE_TEMPORARY); },
            "0a 02 28 02"),
        // An empty request is still a request.
        wire<ClientToHost>(
            "KeyFrameRequest", [](ClientToHost& m) { m.mutable_key_frame(); }, "0a 00"),
        wire<ClientToHost>(
            "NegativePreferredSize",
            [](ClientToHost& m) {
                m.mutable_preferred_size()->set_width(-1);
                m.mutable_preferred_size()->set_height(0);
            },
            "12 0b  08 ff ff ff ff ff ff ff ff ff 01"),
        wire<ClientToHost>(
            "Pause", [](ClientToHost& m) { m.mutable_pause()->set_enable(true); }, "1a 02 08 01")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(Video, MalformedInputTest,
                         testing::Values(malformed<HostToClient>("DataBeyondEnd", "0a 04  22 05 01 02"),
                                         malformed<HostToClient>("DirtyRectCutShort", "0a 04  1a 03 18 80"),
                                         malformed<ClientToHost>("PauseCutShort", "1a 01 08")),
                         caseName<test::MalformedCase>);

TEST(VideoPrinterTest, PrintsRepresentativeMessages)
{
    HostToClient error_report;
    error_report.mutable_packet()->set_error_code(ERROR_CODE_TEMPORARY);

    ClientToHost pause;
    pause.mutable_pause()->set_enable(true);

    ClientToHost key_frame;
    key_frame.mutable_key_frame();

    test::expectPrints({
        { "KeyFrame", debugString(keyFrame()),
          "Packet( encoding: ENCODING_VP8 format: PacketFormat( video_rect: Rect( x: 0 y: 0 width: 1280 "
          "height: 720 ) "
          "screen_size: Size( width: 1920 height: 1080 ) capturer_type: SCREEN_CAPTURER_TYPE_LINUX_X11 ) "
          "dirty_rect# 0 : Rect( x: 0 y: 0 width: 1280 height: 720 ) data: \"0102\" error_code: "
          "ERROR_CODE_OK "
          "flags: 1 )" },
        { "ErrorReport", debugString(error_report),
          "HostToClient( packet: Packet( encoding: ENCODING_UNKNOWN data: \"\" error_code: "
          "ERROR_CODE_TEMPORARY "
          "flags: 0 ) )" },
        { "Pause", debugString(pause), "ClientToHost( pause: Pause( enable: true dummy: 0 ) )" },
        { "EmptyKeyFrameRequest", debugString(key_frame),
          "ClientToHost( key_frame: KeyFrameRequest( dummy: 0 ) )" },
        { "UnassignedEncoding", debugString(static_cast<Encoding>(1)), "proto::video::Encoding(UNKNOWN)" },
        { "PacketFlag", debugString(PACKET_FLAG_IS_KEY_FRAME), "PACKET_FLAG_IS_KEY_FRAME" },
        { "UnknownCapturer", debugString(static_cast<ScreenCapturerType>(11)),
          "proto::video::ScreenCapturerType(UNKNOWN)" },
        { "UnknownErrorCode", debugString(static_cast<ErrorCode>(6)), "proto::video::ErrorCode(UNKNOWN)" },
    });
}

TEST(VideoMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(test::unregisteredTypes(
                    { "proto::video::Encoding", "proto::video::ErrorCode", "proto::video::PacketFlags",
                      "proto::video::ScreenCapturerType", "proto::video::Size", "proto::video::Rect",
                      "proto::video::PacketFormat", "proto::video::Packet", "proto::video::KeyFrameRequest",
                      "proto::video::Pause", "proto::video::PreferredSize", "proto::video::HostToClient",
                      "proto::video::ClientToHost" }),
                testing::IsEmpty());
}

} // namespace
} // namespace proto::video
