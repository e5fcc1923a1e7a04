#include "host/audio/audio_capturer_linux.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sys/mount.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

#include "base/codec/tone_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "host/audio/sound_session_test_support.h"

namespace host {
namespace {

// The file the dynamic loader opens for |name|, from the directories of this machine's libraries.
QString libraryPath(const char* name)
{
    for (const char* dir :
         { "/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib64", "/usr/lib" })
    {
        const QFileInfo file(QString("%1/%2").arg(dir, name));
        if (file.exists())
            return file.canonicalFilePath();
    }
    return QString();
}

// What the capturer hands over, collected from PulseAudio's thread.
class PacketSink
{
public:
    AudioCapturer::PacketCallback callback()
    {
        return [this](std::unique_ptr<proto::audio::Packet> packet) {
            std::scoped_lock lock(mutex_);
            packets_.push_back(std::move(*packet));
            changed_.notify_all();
        };
    }

    // Waits until a packet holds a sample above a tenth of full scale.
    bool waitForSound(int timeout_ms = 10000)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] {
            for (; checked_ < packets_.size(); ++checked_)
            {
                for (double sample : base::channelOf(packets_[checked_].data(0), 2, 0))
                {
                    if (std::abs(sample) > 0.1)
                        return true;
                }
            }
            return false;
        });
    }

    std::vector<proto::audio::Packet> take()
    {
        std::scoped_lock lock(mutex_);
        checked_ = 0;
        return std::exchange(packets_, {});
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<proto::audio::Packet> packets_;
    size_t checked_ = 0;
};

// Waits until the log has a line with |text|; everything read goes to |seen|.
bool waitForLine(base::ScopedLogCapture* log, const std::string& text, std::string* seen,
                 int timeout_ms = 10000)
{
    QDeadlineTimer deadline(timeout_ms);
    while (true)
    {
        *seen += log->take();
        if (seen->find(text) != std::string::npos)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

// The captured packets must be raw 48000 Hz stereo, and the sound in them the two tones played.
void expectTones(const std::vector<proto::audio::Packet>& packets, double left_hz, double right_hz)
{
    std::string pcm;
    for (const proto::audio::Packet& packet : packets)
    {
        ASSERT_EQ(packet.data_size(), 1);
        EXPECT_EQ(packet.encoding(), proto::audio::ENCODING_RAW);
        EXPECT_EQ(packet.sampling_rate(), proto::audio::Packet::SAMPLING_RATE_48000);
        EXPECT_EQ(packet.bytes_per_sample(), proto::audio::Packet::BYTES_PER_SAMPLE_2);
        EXPECT_EQ(packet.channels(), proto::audio::Packet::CHANNELS_STEREO);
        EXPECT_EQ(packet.data(0).size() % 4, 0u);
        pcm += packet.data(0);
    }

    for (int channel : { 0, 1 })
    {
        // The sound without the silence around it.
        std::vector<double> samples = base::channelOf(pcm, 2, channel);
        auto loud = [](double sample) { return std::abs(sample) > 0.01; };
        const auto first = std::find_if(samples.begin(), samples.end(), loud);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
        ASSERT_GT(last - first, 24000) << "less than half a second of sound on channel " << channel;
        const std::vector<double> sound(first, last);

        const double frequency = channel == 0 ? left_hz : right_hz;
        const base::ToneMeasurement tone = base::measureTone(sound, 48000);
        EXPECT_NEAR(tone.frequency, frequency, frequency * 1e-3) << "channel " << channel;
        EXPECT_NEAR(tone.amplitude, 0.5, 0.01) << "channel " << channel;
        EXPECT_GT(tone.snr_db, 40) << "channel " << channel;
    }
}

class AudioCapturerLinuxTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(session_.ready()) << session_.error(); }

    SoundSession session_;
    // Plays two tones into |sink| and checks that they are what the capturer delivered.
    void expectPlayedAndCaptured(const QString& sink, double left_hz, double right_hz)
    {
        ASSERT_TRUE(session_.play(sink, left_hz, right_hz, 1.0)) << session_.server().log().toStdString();
        ASSERT_TRUE(sink_.waitForSound());
        // What is still in flight after pacat has drained.
        QThread::msleep(200);
        expectTones(sink_.take(), left_hz, right_hz);
    }

    base::ScopedLogCapture log_ { base::LOG_INFO };
    PacketSink sink_;
};

TEST_F(AudioCapturerLinuxTest, RecordsWhatTheDefaultSinkPlays)
{
    AudioCapturerLinux capturer;
    ASSERT_TRUE(capturer.start(sink_.callback()));
    std::string lines;
    EXPECT_TRUE(waitForLine(&log_, "Audio capture started for sink: \"telvo_null\"", &lines)) << lines;

    expectPlayedAndCaptured("telvo_null", 440, 1000);
}

TEST_F(AudioCapturerLinuxTest, FollowsTheDefaultSinkToAnotherDevice)
{
    AudioCapturerLinux capturer;
    ASSERT_TRUE(capturer.start(sink_.callback()));

    testing_support::PulseAudioServer& server = session_.server();
    ASSERT_TRUE(server.runClient("pactl", { "load-module", "module-null-sink", "sink_name=telvo_second" }));
    ASSERT_TRUE(server.runClient("pactl", { "set-default-sink", "telvo_second" }));
    std::string lines;
    ASSERT_TRUE(waitForLine(&log_, "Default sink changed, capturing from: \"telvo_second\"", &lines))
        << lines;

    // The old device is no longer heard.
    ASSERT_TRUE(session_.play("telvo_null", 440, 440, 0.3));
    EXPECT_FALSE(sink_.waitForSound(300));
    sink_.take();

    expectPlayedAndCaptured("telvo_second", 700, 1500);
}

TEST_F(AudioCapturerLinuxTest, AVanishedServerIsReportedAndANewCapturerRecordsAgain)
{
    {
        AudioCapturerLinux capturer;
        ASSERT_TRUE(capturer.start(sink_.callback()));

        session_.server().kill();
        std::string lines;
        EXPECT_TRUE(waitForLine(&log_, "Stream error: 11 Connection terminated", &lines)) << lines;
    }
    std::string lines;
    EXPECT_TRUE(waitForLine(&log_, "PulseAudio terminated", &lines)) << lines;

    // The way a console gets its sound back: audio switched off and on again.
    ASSERT_TRUE(session_.server().start()) << session_.server().error();
    sink_.take();
    AudioCapturerLinux capturer;
    ASSERT_TRUE(capturer.start(sink_.callback()));
    expectPlayedAndCaptured("telvo_null", 880, 660);
}

TEST_F(AudioCapturerLinuxTest, AnUnreachableServerFailsTheStartWithTheReason)
{
    // Another user's server admits root only with that user's cookie.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wrong_cookie = dir.filePath("cookie");
    QFile file(wrong_cookie);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(256, 'x'));
    file.close();
    const QByteArray right_cookie = qgetenv("PULSE_COOKIE");
    qputenv("PULSE_COOKIE", QFile::encodeName(wrong_cookie));
    {
        AudioCapturerLinux capturer;
        EXPECT_FALSE(capturer.start(sink_.callback()));
    }
    qputenv("PULSE_COOKIE", right_cookie);
    std::string lines = log_.take();
    // The context ends in PA_CONTEXT_FAILED.
    EXPECT_NE(lines.find("Failed to connect to PulseAudio sound server, state: 5"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("Failed to initialize PulseAudio"), std::string::npos) << lines;
    EXPECT_NE(lines.find("PulseAudio terminated"), std::string::npos) << lines;

    session_.server().kill();
    {
        AudioCapturerLinux capturer;
        EXPECT_FALSE(capturer.start(sink_.callback()));
    }
    lines = log_.take();
    EXPECT_NE(lines.find("Failed to connect context: 6 Connection refused"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Failed to initialize PulseAudio"), std::string::npos) << lines;
    EXPECT_TRUE(sink_.take().empty());
}

TEST(AudioCapturerLinuxNoSinkTest, AServerWithoutSinksHasNothingToCapture)
{
    SoundSession session(/* with_sink */ false);
    ASSERT_TRUE(session.ready()) << session.error();
    base::ScopedLogCapture log(base::LOG_ERROR);

    PacketSink sink;
    AudioCapturerLinux capturer;
    EXPECT_FALSE(capturer.start(sink.callback()));
    const std::string lines = log.take();
    EXPECT_NE(lines.find("No default sink to capture from"), std::string::npos) << lines;
}

// The library table belongs to the process, so this runs in a fresh copy of the test program,
// where nothing has loaded libpulse yet. There an empty file is mounted over the library (in the
// test thread's own mount namespace) for the first start, and taken away for the second.
TEST(AudioCapturerLinuxLibraryTest, AMissingLibraryFailsTheStartAndIsLookedForAgainNextTime)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Returns the exit code of the copy, after the session has removed its files.
    auto run = []() -> int {
        SoundSession session;
        if (!session.ready())
        {
            fprintf(stderr, "no sound session: %s\n", session.error().c_str());
            return 2;
        }
        const QString library = libraryPath("libpulse.so.0");
        const QByteArray empty_file = QFile::encodeName(session.homeDir() + "/empty");
        if (library.isEmpty() || !QFile(QFile::decodeName(empty_file)).open(QIODevice::WriteOnly) ||
            mount(empty_file.constData(), QFile::encodeName(library).constData(), nullptr, MS_BIND,
                  nullptr) != 0)
        {
            fprintf(stderr, "cannot hide libpulse.so.0 (%s)\n", qPrintable(library));
            return 3;
        }

        PacketSink sink;
        bool first = true;
        bool second = false;
        std::string lines;
        {
            // The capture holds the standard error stream until it ends.
            base::ScopedLogCapture log(base::LOG_ERROR);
            {
                AudioCapturerLinux capturer;
                first = capturer.start(sink.callback());
            }
            umount2(QFile::encodeName(library).constData(), MNT_DETACH);

            AudioCapturerLinux capturer;
            second = capturer.start(sink.callback());
            lines = log.take();
        }
        const bool logged = lines.find("Failed to load symbol table") != std::string::npos &&
                            lines.find("Failed to initialize PulseAudio") != std::string::npos;
        fprintf(stderr, "first start %d, second start %d, lines: %s\n", first, second, lines.c_str());
        return !first && second && logged ? 0 : 1;
    };
    auto probe = [&run] { _exit(run()); };
    EXPECT_EXIT(probe(), testing::ExitedWithCode(0), "first start 0, second start 1");
}

} // namespace
} // namespace host
