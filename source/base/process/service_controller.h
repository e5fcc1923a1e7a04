#ifndef BASE_PROCESS_SERVICE_CONTROLLER_H
#define BASE_PROCESS_SERVICE_CONTROLLER_H

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace base {

// Installs, removes, starts, stops and queries service units. Every operation runs programs and
// waits for them on the calling thread.
class ServiceController
{
public:
    virtual ~ServiceController() = default;

    // No controller when the unit is not known to the service manager.
    static std::unique_ptr<ServiceController> open(const QString& name);
    // |unit_template| is the unit file as a package installs it; the program's lines are filled in.
    static std::unique_ptr<ServiceController> install(const QString& name, const QString& display_name,
                                                      const QString& file_path, const QStringList& arguments,
                                                      const QByteArray& unit_template);
    static bool remove(const QString& name);
    static bool isRunning(const QString& name);

    virtual bool setDescription(const QString& description) = 0;
    virtual QString description() const = 0;
    virtual bool setDependencies(const QStringList& dependencies) = 0;
    virtual QStringList dependencies() const = 0;
    virtual bool setAccount(const QString& user_name, const QString& password, const QStringList& paths) = 0;
    // The command line the unit starts, arguments included.
    virtual QString filePath() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool start() = 0;
    virtual bool stop() = 0;
    // The program and its arguments that start ("start") or stop ("stop") the service, for a
    // caller that runs them with a user's rights instead of its own.
    virtual QStringList commandLine(const QString& verb) const = 0;
};

// The number of the active console session: the virtual terminal of seat0's active session.
constexpr uint32_t kInvalidSessionId = 0xFFFFFFFF;
uint32_t activeConsoleSessionId();

enum class ConsoleUserState : int32_t
{
    UNKNOWN = 0,    // seat0 has an active session whose class cannot be read.
    NO_USER = 1,    // No active session, or one that is not a user's (a greeter, for instance).
    USER_ACTIVE = 2 // The active session of seat0 is a user's.
};
ConsoleUserState consoleUserState();

} // namespace base

#endif // BASE_PROCESS_SERVICE_CONTROLLER_H
