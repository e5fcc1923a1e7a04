#include "host/service/service_commands.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

#include <cstdio>

#include "base/process/service_controller.h"
#include "base/version_constants.h"
#include "host/service/service.h"

namespace host {

namespace {

void writeLine(QTextStream& out, const char* sentence)
{
    out << sentence << Qt::endl;
}

int controlService(QTextStream& out, bool (base::ServiceController::*action)(), const char* success,
                   const char* failure)
{
    const std::unique_ptr<base::ServiceController> controller = base::ServiceController::open(Service::kName);
    if (!controller)
    {
        writeLine(out, "Failed to access the service. Not enough rights or service not installed.");
        return 1;
    }

    if (!((*controller).*action)())
    {
        writeLine(out, failure);
        return 1;
    }
    writeLine(out, success);
    return 0;
}

} // namespace

int installService(QTextStream& out)
{
    const std::unique_ptr<base::ServiceController> controller = base::ServiceController::install(
        Service::kName, Service::kDisplayName, QCoreApplication::applicationFilePath(), { "--service" });
    if (!controller)
    {
        writeLine(out, "Failed to install the service.");
        return 1;
    }

    controller->setDescription(Service::kDescription);
    writeLine(out, "The service has been successfully installed.");
    return 0;
}

int removeService(QTextStream& out)
{
    // The stop writes its own sentence; only the removal decides the result.
    if (base::ServiceController::isRunning(Service::kName))
        stopService(out);

    if (!base::ServiceController::remove(Service::kName))
    {
        writeLine(out, "Failed to remove the service.");
        return 1;
    }
    writeLine(out, "The service was successfully deleted.");
    return 0;
}

int startService(QTextStream& out)
{
    return controlService(out, &base::ServiceController::start, "The service started successfully.",
                          "Failed to start the service.");
}

int stopService(QTextStream& out)
{
    return controlService(out, &base::ServiceController::stop, "The service has stopped successfully.",
                          "Failed to stop the service.");
}

int runServiceCommand(int& argc, char** argv, int (*command)(QTextStream&))
{
    QCoreApplication::setApplicationVersion(base::fullVersionString());
    QCoreApplication application(argc, argv);
    QTextStream out(stdout, QIODevice::WriteOnly);
    return command(out);
}

} // namespace host
