#include "host/audio/pulse_server_environment.h"

#include <QFileInfo>

#include <pwd.h>

#include "base/logging/logging.h"

namespace host {

namespace {

constexpr char kServerVariable[] = "PULSE_SERVER";
constexpr char kCookieVariable[] = "PULSE_COOKIE";

} // namespace

// static
PulseServerEnvironment::Variables PulseServerEnvironment::forUser(const QString& runtime_dir,
                                                                  const QString& home_dir)
{
    Variables variables;
    variables.server = "unix:" + QFile::encodeName(runtime_dir + "/pulse/native");

    // Where PulseAudio keeps it, and where older versions did.
    if (!home_dir.isEmpty())
    {
        for (const char* relative : { "/.config/pulse/cookie", "/.pulse-cookie" })
        {
            const QString path = home_dir + relative;
            if (QFileInfo(path).isFile())
            {
                variables.cookie = QFile::encodeName(path);
                break;
            }
        }
    }
    return variables;
}

// static
void PulseServerEnvironment::apply(const Variables& variables)
{
    if (qEnvironmentVariableIsSet(kServerVariable))
    {
        LOG(INFO) << "Sound server given by the environment:" << qEnvironmentVariable(kServerVariable);
        return;
    }

    qputenv(kServerVariable, variables.server);
    if (!variables.cookie.isEmpty() && !qEnvironmentVariableIsSet(kCookieVariable))
        qputenv(kCookieVariable, variables.cookie);

    LOG(INFO) << "Sound server:" << variables.server
              << "cookie:" << (variables.cookie.isEmpty() ? "none" : "yes");
}

// static
void PulseServerEnvironment::applyForUser(uint32_t uid)
{
    QString home_dir;
    passwd entry {};
    passwd* result = nullptr;
    char buffer[4096];
    if (getpwuid_r(uid, &entry, buffer, sizeof(buffer), &result) == 0 && result && result->pw_dir)
        home_dir = QFile::decodeName(result->pw_dir);

    apply(forUser(QString("/run/user/%1").arg(uid), home_dir));
}

} // namespace host
