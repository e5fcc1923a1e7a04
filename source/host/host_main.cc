#include "host/host_main.h"

#include <QString>

#include <cstdio>
#include <cstring>

#include "base/logging.h"
#include "base/version_constants.h"

namespace host {

namespace {

// The role of this process, picked from the first command-line argument that names one.
enum class Role
{
    VERSION,
    UNKNOWN
};

Role chooseRole(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
    {
        if (strcmp(argv[i], "--version") == 0)
            return Role::VERSION;
    }
    return Role::UNKNOWN;
}

int runRole(Role role)
{
    switch (role)
    {
        case Role::VERSION: printf("%s\n", base::fullVersionString().toUtf8().constData()); return 0;

        case Role::UNKNOWN: break;
    }

    fprintf(stderr, "Usage: telvo_host --version\n");
    return 1;
}

} // namespace

int hostMain(int argc, char* argv[])
{
    const bool logging_started = base::initLogging(base::LoggingSettings());

    const int exit_code = runRole(chooseRole(argc, argv));

    if (logging_started)
        base::shutdownLogging();
    return exit_code;
}

} // namespace host
