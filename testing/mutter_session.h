#ifndef TESTING_MUTTER_SESSION_H
#define TESTING_MUTTER_SESSION_H

#include <QProcess>
#include <QString>

#include <cstdint>
#include <string>

namespace testing_support {

// A GNOME Mutter session of a user as the desktop runs it: its own session bus (at
// "<runtime_dir>/bus", where the user's processes find it) with PipeWire, WirePlumber and
// "mutter --headless --wayland --no-x11" on one virtual monitor. Ready once Mutter's wayland-0
// socket and PipeWire's socket answer and Mutter's ScreenCast and RemoteDesktop services are on
// the bus. Ended with the object.
class MutterSession
{
public:
    // Without |session_manager| WirePlumber stays out: nothing links the streams.
    MutterSession(uint32_t uid, const QString& runtime_dir, int width = 640, int height = 480,
                  bool session_manager = true);
    ~MutterSession();

    MutterSession(const MutterSession&) = delete;
    MutterSession& operator=(const MutterSession&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    QString busAddress() const { return "unix:path=" + runtime_dir_ + "/bus"; }
    QString waylandSocket() const { return runtime_dir_ + "/wayland-0"; }

    // The session's output so far (the bus, PipeWire, WirePlumber and Mutter).
    QString log() const;

private:
    bool start(int width, int height, bool session_manager);

    const uint32_t uid_;
    const QString runtime_dir_;
    QProcess process_;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_MUTTER_SESSION_H
