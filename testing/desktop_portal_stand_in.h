#ifndef TESTING_DESKTOP_PORTAL_STAND_IN_H
#define TESTING_DESKTOP_PORTAL_STAND_IN_H

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

#include <cstdint>
#include <string>

namespace testing_support {

// The desktop portal's ScreenCast and RemoteDesktop on a user's session bus, as
// stand_ins/desktop_portal.py plays them under python3-dbusmock: the bus runs at
// "<runtime_dir>/bus", where the user's processes find it. |parameters| is the template's JSON
// object (see the template). Both end with the object.
class DesktopPortalStandIn
{
public:
    DesktopPortalStandIn(uint32_t uid, const QString& runtime_dir, const QJsonObject& parameters = {});
    ~DesktopPortalStandIn();

    DesktopPortalStandIn(const DesktopPortalStandIn&) = delete;
    DesktopPortalStandIn& operator=(const DesktopPortalStandIn&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Every call the portal has had, in order: {"method": name, "args": [...]}.
    QList<QJsonObject> calls() const;
    // The portal ends the session, as when the user revokes it.
    bool closeSession();
    // The portal's process, which a test may stop (a portal that stops answering).
    qint64 pid() const { return portal_.processId(); }

private:
    bool start(const QJsonObject& parameters);

    const uint32_t uid_;
    const QString runtime_dir_;
    QProcess bus_;
    QProcess portal_;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_DESKTOP_PORTAL_STAND_IN_H
