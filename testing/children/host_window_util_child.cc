// Takes WM_TAKE_FOCUS out of a window's protocols from a GUI application of its own:
//   host_window_util_child <window id>   (the platform from QT_QPA_PLATFORM, the display from DISPLAY)
#include <QGuiApplication>

#include <cstdlib>

#include "host/desktop/capture/x_window_util.h"

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const uint64_t window = std::strtoull(argv[1], nullptr, 0);
    QGuiApplication application(argc, argv);
    host::XWindowUtil::removeTakeFocusProtocol(window);
    return 0;
}
