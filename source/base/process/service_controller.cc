#include "base/process/service_controller.h"

#include <cstdlib>

#include "base/linux/libsystemd.h"
#include "base/process/service_controller_systemd.h"

namespace base {

namespace {

// The active session of seat0, released with free().
char* activeSeatSession()
{
    char* session = nullptr;
    if (LibSystemd::seatGetActive("seat0", &session, nullptr) < 0)
        return nullptr;
    return session;
}

} // namespace

// static
std::unique_ptr<ServiceController> ServiceController::open(const QString& name)
{
    return ServiceControllerSystemd::open(name);
}

// static
std::unique_ptr<ServiceController>
ServiceController::install(const QString& name, const QString& display_name, const QString& file_path,
                           const QStringList& arguments, const QByteArray& unit_template)
{
    return ServiceControllerSystemd::install(name, display_name, file_path, arguments, unit_template);
}

// static
bool ServiceController::remove(const QString& name)
{
    return ServiceControllerSystemd::remove(name);
}

// static
bool ServiceController::isRunning(const QString& name)
{
    return ServiceControllerSystemd::isRunning(name);
}

uint32_t activeConsoleSessionId()
{
    char* session = activeSeatSession();
    if (!session)
        return kInvalidSessionId;

    unsigned vt = 0;
    const int result = LibSystemd::sessionGetVt(session, &vt);
    free(session);
    if (result < 0 || vt == 0)
        return kInvalidSessionId;
    return vt;
}

ConsoleUserState consoleUserState()
{
    char* session = activeSeatSession();
    if (!session)
        return ConsoleUserState::NO_USER;

    char* session_class = nullptr;
    const int result = LibSystemd::sessionGetClass(session, &session_class);
    free(session);
    if (result < 0 || !session_class)
        return ConsoleUserState::UNKNOWN;

    const bool is_user = qstrcmp(session_class, "user") == 0;
    free(session_class);
    return is_user ? ConsoleUserState::USER_ACTIVE : ConsoleUserState::NO_USER;
}

} // namespace base
