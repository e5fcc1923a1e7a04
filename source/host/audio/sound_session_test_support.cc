#include "host/audio/sound_session_test_support.h"

#include <QFile>

#include <unistd.h>

#include "base/codec/tone_test_support.h"
#include "host/audio/pulse_server_environment.h"

namespace host {

SoundSession::SoundSession(bool with_sink)
{
    if (!sandbox_.ready())
    {
        error_ = sandbox_.error();
        return;
    }
    runtime_dir_ = sandbox_.runtimeDir();
    if (!sandbox_.ready())
    {
        error_ = sandbox_.error();
        return;
    }

    home_dir_ = home_.path();
    if (!home_.isValid() ||
        chown(QFile::encodeName(home_dir_).constData(), sandbox_.uid(), sandbox_.uid()) != 0)
    {
        error_ = "no home directory for the session user";
        return;
    }

    server_ = std::make_unique<testing_support::PulseAudioServer>(sandbox_.uid(), runtime_dir_, home_dir_,
                                                                  with_sink);
    if (!server_->start())
    {
        error_ = server_->error();
        return;
    }

    // The server has written its cookie by now.
    PulseServerEnvironment::apply(PulseServerEnvironment::forUser(runtime_dir_, home_dir_));
    if (qgetenv("PULSE_COOKIE").isEmpty())
        error_ = "the server wrote no cookie to " + server_->cookiePath().toStdString();
}

SoundSession::~SoundSession()
{
    // Whoever reaches the server has gone by now.
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
}

bool SoundSession::play(const QString& sink, double left_hz, double right_hz, double seconds)
{
    const QString path = home_dir_ + "/tone.raw";
    QFile file(path);
    const std::string pcm =
        base::sinePcm(48000, { left_hz, right_hz }, 0.5, static_cast<int>(48000 * seconds));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(pcm.data(), static_cast<qint64>(pcm.size())) != static_cast<qint64>(pcm.size()))
    {
        return false;
    }
    file.close();

    return server_->runClient("pacat", { "--playback", "--raw", "--format=s16le", "--rate=48000",
                                         "--channels=2", "--device=" + sink, path });
}

} // namespace host
