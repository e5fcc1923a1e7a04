#ifndef HOST_SERVICE_SERVICE_WITH_USER_TEST_SUPPORT_H
#define HOST_SERVICE_SERVICE_WITH_USER_TEST_SUPPORT_H

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

#include "host/service/fake_tray_test_support.h"
#include "host/service/service_child_test_support.h"
#include "testing/console/scripted_console.h"
#include "testing/login_sandbox.h"
#include "testing/service_sandbox.h"
#include "testing/user_process.h"

namespace host {

// The real service inside the test's sandboxes, with a test account (useradd, its home in a
// temporary directory) that can become the active user at seat0 and whose tray is stood in for by
// fake_tray. Consoles log in as "alice" over loopback. Lives on the calling thread, which must run
// the asio-based dispatcher; needs root. Any step that fails says why in error().
class ServiceWithUser
{
public:
    static constexpr char kPassword[] = "correct horse 1";

    ServiceWithUser();
    ~ServiceWithUser();

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Before startService: the service starts its desktop agents through a systemd-run stand-in, and
    // the session of logOn shows the X server |display| (running in this process's sandbox).
    void useDesktopAgent(const QString& display);
    // Starts the service with the process umask |service_umask|, and |programs| (stand-ins) searched
    // first on its PATH; nobody is logged on yet.
    bool startService(mode_t service_umask = 022, const QString& programs = QString());
    // Makes the account the active user of a graphical session and connects its tray.
    bool logOn();
    // The desktop agents that this service started through the stand-in.
    QList<qint64> desktopAgentPids() const;
    // Gives the account a password, for the sessions that log in as it.
    bool setPassword(const QString& password);
    // |console| logged in for |session_type|, over IPv4 or IPv6 loopback by |address|.
    bool logIn(testing_support::ScriptedConsole* console, uint32_t session_type,
               const QString& address = "127.0.0.1");

    ServiceChild& service() { return *service_; }
    uid_t uid() const { return uid_; }
    // The service's TCP port, free in the network namespace the object was made in.
    uint16_t port() const { return port_; }
    const QString& home() const { return home_; }
    const QString& userName() const { return user_name_; }

private:
    bool fail(const std::string& what);

    testing_support::ServiceSandbox sandbox_;
    QTemporaryDir home_root_;
    QString user_name_;
    QString home_;
    uid_t uid_ = 0;
    uint16_t port_ = 0;
    bool user_added_ = false;
    std::string error_;
    // Made once the account exists: it copies the account files.
    std::unique_ptr<testing_support::LoginSandbox> login_;
    LauncherStandIn launcher_;
    QString display_ = ":7";
    std::unique_ptr<QTemporaryDir> agent_stand_in_;
    std::unique_ptr<ServiceChild> service_;
    std::unique_ptr<testing_support::UserProcess> desktop_;
    std::unique_ptr<FakeTray> tray_;
};

} // namespace host

#endif // HOST_SERVICE_SERVICE_WITH_USER_TEST_SUPPORT_H
