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
        // Where packages put their units; install() refuses to shadow one of them.
        QStringList package_unit_directories;
        QString systemctl;
        QString useradd;
        QString chown;
    };
    static void setPathsForTesting(const Paths& paths);

    ~ServiceControllerSystemd() final = default;

    static std::unique_ptr<ServiceController> open(const QString& name);
    // Writes |unit_template| as the unit, filled in for this program (see fillUnitTemplate()), and
    // enables it. Refused where a package's unit of the name exists; a unit that the service
    // manager cannot take (a failed reload or enable) is taken back, and what was there before
    // returns.
    static std::unique_ptr<ServiceController> install(const QString& name, const QString& display_name,
                                                      const QString& file_path, const QStringList& arguments,
                                                      const QByteArray& unit_template);
    static bool remove(const QString& name);
    static bool isRunning(const QString& name);
    // The unit file of |name| that a package installed (or that the service manager loaded from
    // elsewhere than the directory install() writes to); empty when there is none.
    static QString packagedUnitFile(const QString& name);
    // The unit is loaded, or its file exists.
    static bool isInstalled(const QString& name);

    // The command line of |file_path| and |arguments| in systemd's quoting, so that a path with
    // blanks, quotes, "%" or "$" still names the right program.
    static QString execStartLine(const QString& file_path, const QStringList& arguments);
    // |unit_template| with its "Description=", "WorkingDirectory=" and "ExecStart=" lines set for
    // |file_path| and |arguments|; every other line, comments too, as it stands.
    static QByteArray fillUnitTemplate(const QByteArray& unit_template, const QString& display_name,
                                       const QString& file_path, const QStringList& arguments);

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
