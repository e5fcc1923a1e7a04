#ifndef TESTING_XVFB_SERVER_H
#define TESTING_XVFB_SERVER_H

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

typedef struct _XDisplay Display;

namespace testing_support {

// An Xvfb server on a display number of its own, ended with the object. Optionally the fixture
// itself owns the XSETTINGS selection of screen 0, as a desktop's settings manager would.
class XvfbServer
{
public:
    // |display_number| 0 picks a free one.
    explicit XvfbServer(int display_number = 0);
    ~XvfbServer();

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Before start(): the "WxHxD" of screen 0 (1024x768x24 by default) and further server
    // arguments, such as "-extension", "MIT-SHM" to reach a client's fallback paths.
    void setScreenGeometry(const QString& geometry) { screen_geometry_ = geometry; }
    void addArguments(const QStringList& arguments) { extra_arguments_ += arguments; }
    // Before start(): the server runs as this user and group, as a rootless Xorg runs as the
    // session's user.
    void setUser(uint32_t uid, uint32_t gid)
    {
        uid_ = uid;
        gid_ = gid;
    }

    bool start();
    void stop();
    bool ready() const { return error_.empty() && process_.state() == QProcess::Running; }
    const std::string& error() const { return error_; }

    qint64 processId() const { return process_.processId(); }

    // ":N".
    QString displayName() const { return QString(":%1").arg(display_number_); }
    static int freeDisplayNumber();

    // Takes the "_XSETTINGS_S0" selection for as long as the object lives.
    bool ownSettingsSelection();

private:
    int display_number_;
    QString screen_geometry_ = "1024x768x24";
    QStringList extra_arguments_;
    // 0: the test's own.
    uint32_t uid_ = 0;
    uint32_t gid_ = 0;
    QProcess process_;
    Display* settings_display_ = nullptr;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_XVFB_SERVER_H
