#ifndef BASE_CODEC_AUDIO_BUS_H
#define BASE_CODEC_AUDIO_BUS_H

#include <QList>

#include <cstdlib>
#include <memory>

namespace base {

// Planar float audio: one array of frames per channel. A bus made by Create owns its storage; a
// wrapper made by CreateWrapper points at arrays that belong to someone else and may be re-pointed.
class AudioBus
{
public:
    static constexpr int kMaxChannels = 32;

    virtual ~AudioBus();

    // Channels start 16-byte aligned; the samples are not initialised.
    static std::unique_ptr<AudioBus> Create(int channels, int frames);
    // Every channel pointer null and 0 frames until SetChannelData and set_frames.
    static std::unique_ptr<AudioBus> CreateWrapper(int channels);

    void SetChannelData(int channel, float* data);
    void set_frames(int frames);

    int channels() const { return static_cast<int>(channel_data_.size()); }
    int frames() const { return frames_; }
    float* channel(int channel) { return channel_data_[channel]; }
    const float* channel(int channel) const { return channel_data_[channel]; }

    void ZeroFramesPartial(int start_frame, int frames);

    static void CheckOverflow(int start_frame, int frames, int total_frames);

private:
    struct FreeDeleter
    {
        void operator()(float* data) const { std::free(data); }
    };

    AudioBus(int channels, int frames);
    explicit AudioBus(int channels);

    static void ValidateConfig(int channels, int frames);

    std::unique_ptr<float, FreeDeleter> data_;
    QList<float*> channel_data_;
    int frames_ = 0;
    bool can_set_channel_data_ = false;

    Q_DISABLE_COPY_MOVE(AudioBus)
};

} // namespace base

#endif // BASE_CODEC_AUDIO_BUS_H
