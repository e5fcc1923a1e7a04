#include "host/tray_main.h"

#include "base/logging.h"

namespace host {

int runTray(int& /* argc */, char** /* argv */)
{
    LOG(ERROR) << "The tray interface is not available in this build";
    return 1;
}

int runSystemInfo(int& /* argc */, char** /* argv */)
{
    LOG(ERROR) << "The system-information window is not available in this build";
    return 1;
}

} // namespace host
