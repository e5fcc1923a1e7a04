#ifndef HOST_AUDIO_SOUND_SESSION_TEST_SUPPORT_H
#define HOST_AUDIO_SOUND_SESSION_TEST_SUPPORT_H

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "testing/login_sandbox.h"
#include "testing/pulse_audio_server.h"

namespace host {

// The sound of a logged-on user as the desktop agent meets it: a session user of a login sandbox
// runs PulseAudio in its own "/run/user/<uid>" with its cookie in its home, and this (root)
// process reaches it the way the agent does, through PulseServerEnvironment. The variables are
// removed again at the end.
class SoundSession
{
public:
    explicit SoundSession(bool with_sink = true);
    ~SoundSession();

    SoundSession(const SoundSession&) = delete;
    SoundSession& operator=(const SoundSession&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    testing_support::PulseAudioServer& server() { return *server_; }
    const QString& homeDir() const { return home_dir_; }
    const QString& runtimeDir() const { return runtime_dir_; }

    // Plays |seconds| of a 48000 Hz stereo sine (|left_hz|, |right_hz|, amplitude 0.5) into |sink|
    // with pacat and returns when it has been played.
    bool play(const QString& sink, double left_hz, double right_hz, double seconds);

private:
    testing_support::LoginSandbox sandbox_;
    QTemporaryDir home_;
    QString home_dir_;
    QString runtime_dir_;
    std::unique_ptr<testing_support::PulseAudioServer> server_;
    std::string error_;
};

} // namespace host

#endif // HOST_AUDIO_SOUND_SESSION_TEST_SUPPORT_H
