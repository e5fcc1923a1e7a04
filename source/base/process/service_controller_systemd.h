#ifndef BASE_PROCESS_SERVICE_CONTROLLER_SYSTEMD_H
#define BASE_PROCESS_SERVICE_CONTROLLER_SYSTEMD_H

#include "base/process/service_controller.h"

namespace base {

// Drives systemd units through the systemctl program; writes unit files with IniFile. Every name and
// argument goes to a program as an argument of its own, never through a shell.
class ServiceControllerSystemd final : public ServiceController
{
public:
    // Where the unit files and the programs are. The defaults are the system's; tests point them at
    // stand-ins before the first use.
    struct Paths
    {
        Paths();

        QString unit_directory;
        QString systemctl;
        QString useradd;
        QString chown;
    };
    static void setPathsForTesting(const Paths& paths);

    ~ServiceControllerSystemd() final = default;

    static std::unique_ptr<ServiceController> open(const QString& name);
    static std::unique_ptr<ServiceController> install(const QString& name, const QString& display_name,
                                                      const QString& file_path, const QStringList& arguments);
    static bool remove(const QString& name);
    static bool isRunning(const QString& name);
    // The unit is loaded, or its file exists.
    static bool isInstalled(const QString& name);

    // The command line of |file_path| and |arguments| in systemd's quoting, so that a path with
    // blanks, quotes, "%" or "$" still names the right program.
    static QString execStartLine(const QString& file_path, const QStringList& arguments);

    bool setDescription(const QString& description) final;
    QString description() const final;
    bool setDependencies(const QStringList& dependencies) final;
    QStringList dependencies() const final;
    bool setAccount(const QString& user_name, const QString& password, const QStringList& paths) final;
    QString filePath() const final;
    bool isRunning() const final;
    bool start() final;
    bool stop() final;
    QStringList commandLine(const QString& verb) const final;

private:
    explicit ServiceControllerSystemd(const QString& unit_name);

    const QString unit_name_;
};

} // namespace base

#endif // BASE_PROCESS_SERVICE_CONTROLLER_SYSTEMD_H
