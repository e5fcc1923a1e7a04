#include "host/sessions/console_agent_settings.h"

#include "host/sessions/desktop_session_channels.h"
#include "proto/desktop_audio.pb.h"
#include "proto/desktop_screen.pb.h"
#include "proto/desktop_video.pb.h"

namespace host {

namespace {

template <typename Message> bool parse(Message* message, const QByteArray& buffer)
{
    return message->ParseFromArray(buffer.constData(), static_cast<int>(buffer.size()));
}

// The field of |message| on |channel| that the agent acts on (the first one present, as the agent
// reads them) when it is a setting to keep; 0 otherwise.
int settingField(uint8_t channel, const QByteArray& message)
{
    switch (channel)
    {
        case desktop_channel::kScreen:
        {
            proto::screen::ClientToHost screen;
            return parse(&screen, message) && screen.has_screen() ? 1 : 0;
        }
        case desktop_channel::kVideo:
        {
            proto::video::ClientToHost video;
            if (!parse(&video, message) || video.has_key_frame())
                return 0;
            if (video.has_preferred_size())
                return 2;
            return video.has_pause() ? 3 : 0;
        }
        case desktop_channel::kAudio:
        {
            proto::audio::ClientToHost audio;
            return parse(&audio, message) && audio.has_pause() ? 1 : 0;
        }
        default: return 0;
    }
}

} // namespace

void ConsoleAgentSettings::note(uint8_t channel, const QByteArray& message)
{
    const int field = settingField(channel, message);
    if (field != 0)
        latest_[{ channel, field }] = message;
}

void ConsoleAgentSettings::replay(
    const std::function<void(uint8_t channel, const QByteArray& message)>& send) const
{
    for (const auto& [kind, message] : latest_)
        send(kind.first, message);
}

} // namespace host
