#include "host/desktop_agent/workers/audio_worker.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "base/codec/opus_decoder_test_support.h"
#include "base/codec/tone_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "base/threading/worker_manager.h"
#include "host/audio/sound_session_test_support.h"
#include "testing/core_application.h"

namespace host {
namespace {

// The desktop agent's audio worker against the session user's sound server: what the IPC worker
// would pass on to the consoles is collected as it is emitted.
class AudioWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session_.ready()) << session_.error();
        test::ensureCoreApplication();

        auto worker = std::make_unique<AudioWorker>();
        worker_ = worker.get();
        manager_->add(std::move(worker));
        QObject::connect(
            worker_, &AudioWorker::sig_audioData, worker_,
            [this](const QByteArray& data) {
                std::scoped_lock lock(mutex_);
                messages_.push_back(data);
                changed_.notify_all();
            },
            Qt::DirectConnection);
        manager_->start();
    }

    void TearDown() override { manager_.reset(); }

    void setEnabled(bool enabled)
    {
        AudioWorker* worker = worker_;
        worker->post([worker, enabled] { worker->onSetEnabled(enabled); });
    }

    bool waitForMessages(size_t count, int timeout_ms = 10000)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                 [&] { return messages_.size() >= count; });
    }

    std::vector<QByteArray> take()
    {
        std::scoped_lock lock(mutex_);
        return std::exchange(messages_, {});
    }

    bool waitForLine(const std::string& text, int timeout_ms = 10000)
    {
        QDeadlineTimer deadline(timeout_ms);
        while (true)
        {
            lines_ += log_.take();
            if (lines_.find(text) != std::string::npos)
                return true;
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
    }

    int countOf(const std::string& text) const
    {
        int count = 0;
        for (size_t at = lines_.find(text); at != std::string::npos; at = lines_.find(text, at + 1))
            ++count;
        return count;
    }

    // The state the worker's handlers use is declared before the worker's manager.
    SoundSession session_;
    base::ScopedLogCapture log_ { base::LOG_INFO };
    std::string lines_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<QByteArray> messages_;
    std::unique_ptr<base::WorkerManager> manager_ = std::make_unique<base::WorkerManager>();
    AudioWorker* worker_ = nullptr;
};

TEST_F(AudioWorkerTest, APlayedToneArrivesAsOpusPacketsThatDecodeToIt)
{
    setEnabled(true);
    setEnabled(true);
    ASSERT_TRUE(waitForLine("Audio capture started for sink: \"telvo_null\""));

    ASSERT_TRUE(session_.play("telvo_null", 440, 1000, 1.5));
    // 1.5 s of tone after up to a second of silence: at least 70 frames of 20 ms.
    ASSERT_TRUE(waitForMessages(70));
    QThread::msleep(300);

    setEnabled(false);
    setEnabled(false);
    ASSERT_TRUE(waitForLine("Disabling audio"));
    QThread::msleep(100);
    lines_ += log_.take();
    EXPECT_EQ(countOf("Enabling audio"), 1) << lines_;
    EXPECT_EQ(countOf("Disabling audio"), 1) << lines_;
    EXPECT_EQ(countOf("PulseAudio terminated"), 1) << lines_;

    base::OpusDecoderForTest decoder(2);
    for (const QByteArray& data : take())
    {
        proto::audio::HostToClient message;
        ASSERT_TRUE(message.ParseFromArray(data.constData(), static_cast<int>(data.size())));
        ASSERT_TRUE(message.has_packet());
        const proto::audio::Packet& packet = message.packet();
        EXPECT_EQ(packet.encoding(), proto::audio::ENCODING_OPUS);
        EXPECT_EQ(packet.sampling_rate(), proto::audio::Packet::SAMPLING_RATE_48000);
        EXPECT_EQ(packet.channels(), proto::audio::Packet::CHANNELS_STEREO);
        for (const std::string& frame : packet.data())
            ASSERT_EQ(decoder.decode(frame), 960);
    }

    for (int channel : { 0, 1 })
    {
        std::vector<double> samples = base::channelOf(decoder.pcm(), 2, channel);
        auto loud = [](double sample) { return std::abs(sample) > 0.05; };
        // Inside the sound, away from the codec's fade in and out.
        auto first = std::find_if(samples.begin(), samples.end(), loud);
        auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
        ASSERT_GT(last - first, 48000) << "less than a second of sound on channel " << channel;
        const std::vector<double> sound(first + 2400, last - 2400);

        const double frequency = channel == 0 ? 440 : 1000;
        const base::ToneMeasurement tone = base::measureTone(sound, 48000);
        EXPECT_NEAR(tone.frequency, frequency, frequency * 1e-3) << "channel " << channel;
        EXPECT_NEAR(tone.amplitude, 0.5, 0.02) << "channel " << channel;
        EXPECT_GT(tone.snr_db, 25) << "channel " << channel;
    }

    // Off means no more packets, whatever plays.
    ASSERT_TRUE(session_.play("telvo_null", 440, 440, 0.3));
    QThread::msleep(200);
    EXPECT_TRUE(take().empty());
}

TEST_F(AudioWorkerTest, SilenceStopsTheTrafficAfterOneSecondAndSoundBringsItBack)
{
    setEnabled(true);
    ASSERT_TRUE(waitForLine("Audio capture started for sink:"));

    // The null sink plays digital silence: one second of it goes out (50 frames), then nothing.
    ASSERT_TRUE(waitForMessages(45, 5000));
    QThread::msleep(1500);
    take();
    QThread::msleep(500);
    EXPECT_LE(take().size(), 1u) << "silence keeps flowing";

    ASSERT_TRUE(session_.play("telvo_null", 500, 500, 0.5));
    EXPECT_TRUE(waitForMessages(10));
}

TEST_F(AudioWorkerTest, AfterTheServerVanishedSwitchingAudioOffAndOnRecovers)
{
    setEnabled(true);
    ASSERT_TRUE(waitForLine("Audio capture started for sink:"));

    session_.server().kill();
    ASSERT_TRUE(waitForLine("Stream error: 11 Connection terminated"));

    ASSERT_TRUE(session_.server().start()) << session_.server().error();
    lines_.clear();
    setEnabled(false);
    setEnabled(true);
    ASSERT_TRUE(waitForLine("Disabling audio")) << lines_;
    ASSERT_TRUE(waitForLine("Audio capture started for sink:")) << lines_;
    take();

    ASSERT_TRUE(session_.play("telvo_null", 600, 600, 1.0));
    EXPECT_TRUE(waitForMessages(40));
}

} // namespace
} // namespace host
