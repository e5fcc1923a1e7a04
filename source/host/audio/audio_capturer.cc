#include "host/audio/audio_capturer.h"

#include "host/audio/audio_capturer_linux.h"

namespace host {

// static
std::unique_ptr<AudioCapturer> AudioCapturer::create()
{
    return std::make_unique<AudioCapturerLinux>();
}

} // namespace host
