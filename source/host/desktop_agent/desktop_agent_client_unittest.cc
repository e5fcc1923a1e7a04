#include "host/desktop_agent/desktop_agent_client.h"

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "base/strings/serialization.h"
#include "proto/desktop_audio.pb.h"
#include "proto/desktop_power.pb.h"
#include "proto/desktop_video.pb.h"
#include "testing/core_application.h"

namespace host {
namespace {

constexpr uint32_t kSession = 1u << 16;

struct Sent
{
    quint32 id;
    QByteArray data;
    bool reliable;
};

// A client with every signal recorded.
class DesktopAgentClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        QObject::connect(&client_, &DesktopAgentClient::sig_sendMessage, &client_,
                         [this](quint32 id, const QByteArray& data, bool reliable) {
                             sent_.append({ id, data, reliable });
                         });
        QObject::connect(&client_, &DesktopAgentClient::sig_injectKeyEvent, &client_,
                         [this](const proto::input::KeyEvent& event) { keys_.append(event); });
        QObject::connect(&client_, &DesktopAgentClient::sig_injectTouchEvent, &client_,
                         [this](const proto::input::TouchEvent&) { ++touches_; });
        QObject::connect(&client_, &DesktopAgentClient::sig_injectMouseEvent, &client_,
                         [this](const proto::input::MouseEvent&) { ++mice_; });
        QObject::connect(&client_, &DesktopAgentClient::sig_keyFrameRequested, &client_,
                         [this]() { ++key_frames_; });
        QObject::connect(&client_, &DesktopAgentClient::sig_configured, &client_,
                         [this]() { ++configured_; });
        QObject::connect(&client_, &DesktopAgentClient::sig_preferredSizeChanged, &client_,
                         [this](const QSize& size) { sizes_.append(size); });
    }

    void session(uint8_t channel, const google::protobuf::MessageLite& message)
    {
        client_.onMessageReceived(kSession | channel, base::serialize(message), true);
    }

    void config(int width, int height, bool audio = true)
    {
        proto::control::ClientToHost message;
        message.mutable_config()->set_audio(audio);
        message.mutable_config()->set_cursor_shape(true);
        if (width || height)
        {
            message.mutable_config()->mutable_preferred_size()->set_width(width);
            message.mutable_config()->mutable_preferred_size()->set_height(height);
        }
        session(1, message);
    }

    void videoSize(int width, int height)
    {
        proto::video::ClientToHost message;
        message.mutable_preferred_size()->set_width(width);
        message.mutable_preferred_size()->set_height(height);
        session(3, message);
    }

    void key(uint32_t code, uint32_t flags)
    {
        proto::input::ClientToHost message;
        message.mutable_key()->set_usb_keycode(code);
        message.mutable_key()->set_flags(flags);
        session(5, message);
    }

    void announce(bool vp8, bool vp9)
    {
        proto::control::ClientToHost message;
        for (const auto& [name, value] : { std::pair("vp8", vp8), std::pair("vp9", vp9) })
        {
            proto::control::Capabilities_Flag* flag = message.mutable_capabilities()->add_flag();
            flag->set_name(name);
            flag->set_value(value);
        }
        session(1, message);
    }

    // A video message as the screen worker sends it: a picture, or an error without one.
    static QByteArray picture(proto::video::Encoding encoding, const std::string& data)
    {
        proto::video::HostToClient message;
        message.mutable_packet()->set_encoding(encoding);
        message.mutable_packet()->set_data(data);
        return base::serialize(message);
    }
    static QByteArray videoError()
    {
        proto::video::HostToClient message;
        message.mutable_packet()->set_error_code(proto::video::ERROR_CODE_TEMPORARY);
        return base::serialize(message);
    }

    QList<quint32> sentIds() const
    {
        QList<quint32> ids;
        for (const Sent& sent : sent_)
            ids.append(sent.id);
        return ids;
    }

    DesktopAgentClient client_;
    QList<Sent> sent_;
    QList<proto::input::KeyEvent> keys_;
    QList<QSize> sizes_;
    int touches_ = 0;
    int mice_ = 0;
    int key_frames_ = 0;
    int configured_ = 0;
};

TEST_F(DesktopAgentClientTest, CapabilitiesAreAnsweredAndReadAsCodecFlags)
{
    proto::control::ClientToHost message;
    for (const auto& [name, value] :
         { std::pair("vp9", true), std::pair("vp9", false), std::pair("VP8", true), std::pair("opus", true) })
    {
        proto::control::Capabilities_Flag* flag = message.mutable_capabilities()->add_flag();
        flag->set_name(name);
        flag->set_value(value);
    }
    session(1, message);

    // The first flag of a name counts, and names are compared exactly.
    EXPECT_TRUE(client_.hasCapabilities());
    EXPECT_TRUE(client_.isVp9Supported());
    EXPECT_FALSE(client_.isVp8Supported());
    EXPECT_TRUE(client_.isOpusSupported());
    // Not configured yet: no merge.
    EXPECT_EQ(configured_, 0);

    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0].id, kSession | 1);
    EXPECT_TRUE(sent_[0].reliable);
    proto::control::HostToClient answer;
    ASSERT_TRUE(answer.ParseFromArray(sent_[0].data.constData(), static_cast<int>(sent_[0].data.size())));
    std::vector<std::string> names;
    for (const proto::control::Capabilities_Flag& flag : answer.capabilities().flag())
    {
        EXPECT_TRUE(flag.value());
        names.push_back(flag.name());
    }
    EXPECT_EQ(names,
              (std::vector<std::string> { "clipboard", "cursor_position", "cursor_shape",
                                          "paste_as_keystrokes", "desktop_wallpaper", "lock_at_disconnect",
                                          "power_control", "select_screen", "task_manager", "linux" }));

    config(0, 0);
    session(1, message);
    EXPECT_EQ(configured_, 2);
}

TEST_F(DesktopAgentClientTest, PreferredSizeFromTheVideoChannelWinsOverTheConfiguration)
{
    base::ScopedLogCapture log;
    config(1920, 1080);
    EXPECT_EQ(client_.preferredSize(), QSize(1920, 1080));
    config(1280, 720);
    EXPECT_EQ(client_.preferredSize(), QSize(1920, 1080));
    videoSize(0, 0);
    EXPECT_EQ(client_.preferredSize(), QSize(0, 0));
    // A held size below 1 x 1 is filled in by the next configuration.
    config(1280, 720);
    EXPECT_EQ(client_.preferredSize(), QSize(1280, 720));
    videoSize(-1, 600);
    videoSize(800, 32768);
    EXPECT_EQ(client_.preferredSize(), QSize(1280, 720));
    EXPECT_EQ(log.takeCount("Invalid preferred size:"), 2);
    videoSize(32767, 1);
    EXPECT_EQ(client_.preferredSize(), QSize(32767, 1));
    config(0, 40000);
    EXPECT_EQ(sizes_, QList<QSize>({ QSize(1920, 1080), QSize(0, 0), QSize(1280, 720), QSize(32767, 1) }));
}

TEST_F(DesktopAgentClientTest, InputIsPassedOnAndHeldKeysAreReleasedWithTheLastLockBits)
{
    proto::input::ClientToHost both;
    both.mutable_key()->set_usb_keycode(4);
    both.mutable_touch();
    session(5, both);
    EXPECT_EQ(touches_, 1);
    EXPECT_TRUE(keys_.isEmpty());

    key(0x70004, 4);
    key(0x70004, 4);
    key(0x70005, 4 | 1);
    key(0x70004, 2);
    keys_.clear();

    client_.releaseKeyboardKeys();
    ASSERT_EQ(keys_.size(), 1);
    EXPECT_EQ(keys_[0].usb_keycode(), 0x70005u);
    EXPECT_EQ(keys_[0].flags(), 2u);
    client_.releaseKeyboardKeys();
    EXPECT_EQ(keys_.size(), 1);
}

TEST_F(DesktopAgentClientTest, MessagesOutsideTheTablesAreRefusedOrIgnored)
{
    base::ScopedLogCapture log;
    client_.onMessageReceived(kSession | 300, "x", true);
    client_.onMessageReceived(kSession | 4, "cursor", true);
    client_.onMessageReceived(kSession | 6, "clipboard", true);
    client_.onMessageReceived(2u << 16, "?", true);
    client_.onMessageReceived(0, "\xff", true);
    for (const uint8_t channel : { 1, 2, 3, 5, 7, 8 })
        client_.onMessageReceived(kSession | channel, "\xff", true);
    proto::power::ClientToHost power;
    power.mutable_power_control()->set_action(proto::power::Control::ACTION_SHUTDOWN);
    session(8, power);

    const std::string lines = log.take();
    auto count = [&lines](const char* text) {
        int found = 0;
        for (size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("Too big TCP channel ID number"), 1);
    EXPECT_EQ(count("Unhandled message from channel: 2"), 1);
    EXPECT_EQ(count("Unable to parse ServiceToDesktop message"), 1);
    for (const char* line : { "Unable to parse control message", "Unable to parse screen control message",
                              "Unable to parse video control message", "Unable to parse input message",
                              "Unable to parse audio control message", "Unable to parse power message" })
        EXPECT_EQ(count(line), 1) << line;
    EXPECT_EQ(count("Unhandled power control action: ACTION_SHUTDOWN"), 1);
    EXPECT_TRUE(sent_.isEmpty());
    EXPECT_EQ(mice_ + touches_ + keys_.size(), 0);
}

TEST_F(DesktopAgentClientTest, ServiceNoticesAreCheckedBeforeUse)
{
    base::ScopedLogCapture log;
    proto::desktop::ServiceToAgentClient notice;
    notice.mutable_overflow()->set_state(proto::desktop::Overflow::STATE_CRITICAL);
    client_.onMessageReceived(0, base::serialize(notice), true);
    EXPECT_EQ(client_.overflowState(), proto::desktop::Overflow::STATE_CRITICAL);

    // An open enumeration on the wire: a number outside it changes nothing.
    notice.mutable_overflow()->set_state(static_cast<proto::desktop::Overflow_State>(7));
    client_.onMessageReceived(0, base::serialize(notice), true);
    EXPECT_EQ(client_.overflowState(), proto::desktop::Overflow::STATE_CRITICAL);
    EXPECT_EQ(log.takeCount("Invalid overflow state: 7"), 1);

    proto::desktop::ServiceToAgentClient bandwidth;
    bandwidth.mutable_bandwidth_change()->set_bandwidth(250000);
    client_.onMessageReceived(0, base::serialize(bandwidth), true);
    bandwidth.mutable_bandwidth_change()->set_bandwidth(-5);
    client_.onMessageReceived(0, base::serialize(bandwidth), true);
    EXPECT_EQ(client_.bandwidth(), 250000);
    client_.onMessageReceived(0, QByteArray(), true);
    EXPECT_EQ(log.takeCount("Unhandled message from service"), 1);
}

TEST_F(DesktopAgentClientTest, EachOutputGoesOutOnlyWhenThisConsoleAskedForIt)
{
    // Before any configuration: video errors and screens only.
    client_.onVideoData(videoError(), false);
    client_.onScreenListData("screens");
    client_.onCursorShapeData("shape");
    client_.onCursorPositionData("position");
    client_.onAudioData("audio");
    EXPECT_EQ(sentIds(), QList<quint32>({ kSession | 3, kSession | 2 }));
    sent_.clear();

    announce(true, false);
    config(0, 0);
    sent_.clear();
    client_.onVideoData(picture(proto::video::ENCODING_VP8, "key"), true);
    EXPECT_TRUE(sent_.takeLast().reliable);
    client_.onVideoData(picture(proto::video::ENCODING_VP8, "delta"), false);
    client_.onCursorShapeData("shape");
    client_.onCursorPositionData("position");
    client_.onAudioData("audio");
    // cursor_position is off in this configuration.
    EXPECT_EQ(sentIds(), QList<quint32>({ kSession | 3, kSession | 4, kSession | 7 }));
    EXPECT_FALSE(sent_[0].reliable);
    EXPECT_TRUE(sent_[1].reliable);
    EXPECT_FALSE(sent_[2].reliable);
    sent_.clear();

    proto::desktop::ServiceToAgentClient notice;
    notice.mutable_overflow()->set_state(proto::desktop::Overflow::STATE_CRITICAL);
    client_.onMessageReceived(0, base::serialize(notice), true);
    client_.onAudioData("audio");
    EXPECT_TRUE(sent_.isEmpty());

    proto::video::ClientToHost pause;
    pause.mutable_pause()->set_enable(true);
    session(3, pause);
    EXPECT_EQ(key_frames_, 0);
    client_.onVideoData(picture(proto::video::ENCODING_VP8, "paused"), true);
    EXPECT_TRUE(sent_.isEmpty());
    pause.mutable_pause()->set_enable(false);
    session(3, pause);
    EXPECT_EQ(key_frames_, 1);

    // Refused: it is told once, then hears nothing more.
    client_.refuse();
    client_.refuse();
    client_.onVideoData(picture(proto::video::ENCODING_VP8, "video"), true);
    client_.onScreenTypeData("type");
    ASSERT_EQ(sent_.size(), 1);
    proto::video::HostToClient refusal;
    ASSERT_TRUE(refusal.ParseFromArray(sent_[0].data.constData(), static_cast<int>(sent_[0].data.size())));
    EXPECT_EQ(refusal.packet().error_code(), proto::video::ERROR_CODE_PERMANENT);
}

// The encoder is shared: a console's picture starts at a key frame of a codec it announced, and
// stops at one it did not, until the next key frame it can decode.
TEST_F(DesktopAgentClientTest, OnlyAStreamOfAnAnnouncedCodecGoesOut)
{
    const QByteArray vp8_key = picture(proto::video::ENCODING_VP8, "vp8 key");
    const QByteArray vp8_delta = picture(proto::video::ENCODING_VP8, "vp8 delta");
    const QByteArray vp9_key = picture(proto::video::ENCODING_VP9, "vp9 key");
    const QByteArray vp9_delta = picture(proto::video::ENCODING_VP9, "vp9 delta");
    const QByteArray error = videoError();

    struct Step
    {
        const char* what;
        const QByteArray* buffer;
        bool key_frame;
        bool sent;
    };
    auto run = [&](std::initializer_list<Step> steps) {
        for (const Step& step : steps)
        {
            sent_.clear();
            client_.onVideoData(*step.buffer, step.key_frame);
            EXPECT_EQ(sent_.size(), step.sent ? 1 : 0) << step.what;
            if (step.sent && !sent_.isEmpty())
            {
                EXPECT_EQ(sent_.first().data, *step.buffer) << step.what;
            }
        }
    };

    // Nothing announced yet.
    run({ { "key before capabilities", &vp8_key, true, false } });

    announce(false, true);
    run({ { "delta of the old stream", &vp8_delta, false, false },
          { "key of a codec not announced", &vp8_key, true, false },
          { "its delta", &vp8_delta, false, false },
          { "error", &error, false, true },
          { "key of the announced codec", &vp9_key, true, true },
          { "its delta", &vp9_delta, false, true },
          { "the encoder goes back to VP8", &vp8_key, true, false },
          { "VP8 delta", &vp8_delta, false, false } });

    // New capabilities: the running stream waits for its next key frame.
    run({ { "VP9 again", &vp9_key, true, true } });
    announce(true, true);
    run({ { "delta after the change", &vp9_delta, false, false }, { "next key", &vp8_key, true, true } });
}

} // namespace
} // namespace host
