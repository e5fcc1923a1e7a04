#ifndef TESTING_PULSE_AUDIO_SERVER_H
#define TESTING_PULSE_AUDIO_SERVER_H

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <string>

namespace testing_support {

// A PulseAudio server of a session user, as a desktop runs it: "pulseaudio --daemonize=no" under
// |uid| with that user's runtime directory and home, so that its socket is
// "<runtime_dir>/pulse/native" and its cookie "<home_dir>/.config/pulse/cookie". It has one null
// sink, "telvo_null" (48000 Hz stereo), which is the default sink. Ended with the object.
class PulseAudioServer
{
public:
    static constexpr char kSinkName[] = "telvo_null";

    // Both directories must exist and belong to |uid|. With |with_sink| false the server has no
    // sink at all.
    PulseAudioServer(uint32_t uid, const QString& runtime_dir, const QString& home_dir,
                     bool with_sink = true);
    ~PulseAudioServer();

    PulseAudioServer(const PulseAudioServer&) = delete;
    PulseAudioServer& operator=(const PulseAudioServer&) = delete;

    // Starts the server and waits until its socket accepts connections.
    bool start();
    // Ends the server at once (SIGKILL), as when it crashes.
    void kill();

    bool ready() const { return error_.empty() && process_.state() == QProcess::Running; }
    const std::string& error() const { return error_; }

    QString socketPath() const { return runtime_dir_ + "/pulse/native"; }
    QString cookiePath() const { return home_dir_ + "/.config/pulse/cookie"; }

    // PULSE_SERVER and PULSE_COOKIE for a client of another user (root), the way the agent reaches it.
    std::map<QString, QString> clientEnvironment() const;

    // Runs a PulseAudio client program (pactl, pacat) with clientEnvironment(); false when it fails
    // or takes longer than |timeout_ms|. Its standard output goes to |output|.
    bool runClient(const QString& program, const QStringList& arguments, QString* output = nullptr,
                   int timeout_ms = 30000) const;

    // The log of the server so far.
    QString log() const;

private:
    bool waitForSocket();

    const uint32_t uid_;
    const QString runtime_dir_;
    const QString home_dir_;
    const bool with_sink_;
    QProcess process_;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_PULSE_AUDIO_SERVER_H
