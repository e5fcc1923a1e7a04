#ifndef HOST_AUDIO_PULSE_SERVER_ENVIRONMENT_H
#define HOST_AUDIO_PULSE_SERVER_ENVIRONMENT_H

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace host {

// Leads libpulse in the desktop agent, which runs as root, to the sound server of the session's
// user. libpulse's own lookup would find root's server (there is none); the user's server listens
// on "/run/user/<uid>/pulse/native" (PulseAudio and pipewire-pulse alike) and a stock PulseAudio
// admits another user only with the user's cookie.
//
// The variables go into the environment of the process once, on the main thread before any worker
// starts: libpulse reads them on its own threads, and setenv is not safe against readers.
class PulseServerEnvironment
{
public:
    struct Variables
    {
        QByteArray server; // "unix:<runtime dir>/pulse/native"
        QByteArray cookie; // Empty when the user has no cookie file (pipewire-pulse needs none).
    };

    // |runtime_dir| is the user's XDG runtime directory.
    static Variables forUser(const QString& runtime_dir, const QString& home_dir);

    // Sets PULSE_SERVER and PULSE_COOKIE, each unless the process was started with its own.
    static void apply(const Variables& variables);

    // forUser() for the user |uid| of /etc/passwd with "/run/user/<uid>", then apply().
    static void applyForUser(uint32_t uid);
};

} // namespace host

#endif // HOST_AUDIO_PULSE_SERVER_ENVIRONMENT_H
