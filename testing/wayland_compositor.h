#ifndef TESTING_WAYLAND_COMPOSITOR_H
#define TESTING_WAYLAND_COMPOSITOR_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace testing_support {

// A headless Wayland compositor run as a user in that user's runtime directory, ended with the
// object; ready once its Wayland socket accepts connections.
class WaylandCompositor
{
public:
    ~WaylandCompositor();

    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // sway on the headless back-end with |outputs| outputs and |config| as its whole configuration.
    static std::unique_ptr<WaylandCompositor> startSway(uint32_t uid, const QString& runtime_dir,
                                                        const QString& config, int outputs);
    // kwin_wayland --virtual from a plain copy of the binary (the packaged one carries a file
    // capability that this sandbox refuses), on the session bus at |bus_address|, with |environment|
    // added.
    static std::unique_ptr<WaylandCompositor> startKwin(uint32_t uid, const QString& runtime_dir,
                                                        const QString& bus_address,
                                                        const QProcessEnvironment& environment);

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    qint64 processId() const { return process_.processId(); }

    // The full path of the compositor's socket.
    const QString& socketPath() const { return socket_path_; }

    // Runs an independent client (wayland-info, grim) as root against the compositor and returns
    // its standard output; |error| holds why when it fails.
    QByteArray runClient(const QString& program, const QStringList& arguments, std::string* error) const;

private:
    WaylandCompositor(uint32_t uid, const QString& runtime_dir);
    void start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               const std::string& package);

    const uint32_t uid_;
    const QString runtime_dir_;
    QProcess process_;
    QString socket_path_;
    std::string error_;
};

class LoginSandbox;

// A login sandbox whose user runs sway, for the tests of one program to share.
class SwaySandbox
{
public:
    // |configure| writes what the configuration needs into the runtime directory and returns it.
    SwaySandbox(const std::function<QString(const QString& runtime_dir)>& configure, int outputs);
    // Two outputs side by side: HEADLESS-1 640 x 480 at the origin, and right of it HEADLESS-2, an
    // 800 x 600 mode at scale 2 (400 x 300 logical), so that mode and logical sizes differ.
    static std::unique_ptr<SwaySandbox> sideBySide();
    ~SwaySandbox();

    // Empty once both are running.
    std::string error() const;
    LoginSandbox& sandbox() { return *sandbox_; }
    uint32_t uid() const;
    const QString& runtimeDir() const { return runtime_dir_; }
    WaylandCompositor& sway() { return *sway_; }

private:
    std::unique_ptr<LoginSandbox> sandbox_;
    QString runtime_dir_;
    std::unique_ptr<WaylandCompositor> sway_;
};

} // namespace testing_support

#endif // TESTING_WAYLAND_COMPOSITOR_H
