// A desktop environment switcher in a process of its own, to be killed while it has changed the
// desktop:
//   host_desktop_environment_child [<record directory>]
// hides the wallpaper and turns the effects off for seat0's active user, prints "applied" and
// waits. Without a directory it keeps its records where the product does.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "host/desktop/desktop_environment_linux.h"

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);

    std::unique_ptr<host::DesktopEnvironmentLinux> environment =
        argc > 1 ? std::make_unique<host::DesktopEnvironmentLinux>(
                       host::DesktopSettingsStore(QString::fromLocal8Bit(argv[1])), nullptr)
                 : std::make_unique<host::DesktopEnvironmentLinux>(nullptr);
    environment->setWallpaper(false);
    environment->setEffects(false);

    // After the switcher's own deferred apply.
    QTimer::singleShot(0, [] {
        printf("applied\n");
        fflush(stdout);
    });
    return QCoreApplication::exec();
}
