#include "host/service/service_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTextStream>

#include <unistd.h>

#include <cstdio>

#include "base/process/service_controller.h"
#include "base/process/service_controller_systemd.h"
#include "base/version_constants.h"
#include "host/service/service.h"

namespace host {

namespace {

// Where systemd keeps its state while it runs as the system's service manager.
constexpr char kSystemdRuntimeDirectory[] = "/run/systemd/system";

void writeLine(QTextStream& out, const QString& sentence)
{
    out << sentence << Qt::endl;
}

bool systemdRuns()
{
    return QFileInfo(kSystemdRuntimeDirectory).isDir();
}

// Why a command of the service manager failed, as far as this process can tell.
QString failureCause()
{
    if (!systemdRuns())
        return "systemd is not the service manager of this computer";
    if (geteuid() != 0)
        return "not enough rights (run it as root)";
    return QString();
}

// |failure| without its full stop, |cause| empty when nothing more is known.
void writeFailure(QTextStream& out, const QString& failure, const QString& cause)
{
    writeLine(out, cause.isEmpty() ? failure + '.' : failure + ": " + cause + '.');
}

int controlService(QTextStream& out, bool (base::ServiceController::*action)(), const char* success,
                   const char* failure)
{
    if (!systemdRuns())
    {
        writeFailure(out, "Failed to access the service", failureCause());
        return 1;
    }
    const std::unique_ptr<base::ServiceController> controller = base::ServiceController::open(Service::kName);
    if (!controller)
    {
        writeFailure(out, "Failed to access the service",
                     QString("its unit %1.service is not installed").arg(Service::kName));
        return 1;
    }

    if (!((*controller).*action)())
    {
        writeFailure(out, failure, failureCause());
        return 1;
    }
    writeLine(out, success);
    return 0;
}

} // namespace

int installService(QTextStream& out)
{
    // The package's own unit, with this program in place of the package's.
    QFile unit_template(":/systemd/telvo-host-service.service.in");
    if (!unit_template.open(QIODevice::ReadOnly))
    {
        writeLine(out, "Failed to install the service: the program holds no unit file.");
        return 1;
    }
    if (!systemdRuns())
    {
        writeFailure(out, "Failed to install the service", failureCause());
        return 1;
    }
    const QString packaged = base::ServiceControllerSystemd::packagedUnitFile(Service::kName);
    if (!packaged.isEmpty())
    {
        writeFailure(out, "Failed to install the service",
                     "the package's unit " + packaged + " is installed, and it stays the one that runs");
        return 1;
    }
    const std::unique_ptr<base::ServiceController> controller = base::ServiceController::install(
        Service::kName, Service::kDisplayName, QCoreApplication::applicationFilePath(), { "--service" },
        unit_template.readAll());
    if (!controller)
    {
        writeFailure(out, "Failed to install the service", failureCause());
        return 1;
    }

    controller->setDescription(Service::kDescription);
    writeLine(out, "The service has been successfully installed.");
    return 0;
}

int removeService(QTextStream& out)
{
    if (!systemdRuns())
    {
        writeFailure(out, "Failed to remove the service", failureCause());
        return 1;
    }
    // Only a unit that --install wrote goes here: the package's goes with the package.
    const QString packaged = base::ServiceControllerSystemd::packagedUnitFile(Service::kName);
    if (!packaged.isEmpty())
    {
        writeFailure(out, "Failed to remove the service",
                     "the package's unit " + packaged + " is installed, and it goes with the package");
        return 1;
    }
    // The stop writes its own sentence; only the removal decides the result.
    if (base::ServiceController::isRunning(Service::kName))
        stopService(out);

    if (!base::ServiceController::remove(Service::kName))
    {
        writeFailure(out, "Failed to remove the service", failureCause());
        return 1;
    }
    writeLine(out, "The service was successfully deleted.");
    return 0;
}

int startService(QTextStream& out)
{
    return controlService(out, &base::ServiceController::start, "The service started successfully.",
                          "Failed to start the service");
}

int stopService(QTextStream& out)
{
    return controlService(out, &base::ServiceController::stop, "The service has stopped successfully.",
                          "Failed to stop the service");
}

int runServiceCommand(int& argc, char** argv, int (*command)(QTextStream&))
{
    QCoreApplication::setApplicationVersion(base::fullVersionString());
    QCoreApplication application(argc, argv);
    QTextStream out(stdout, QIODevice::WriteOnly);
    return command(out);
}

} // namespace host
