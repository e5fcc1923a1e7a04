#ifndef TESTING_KWIN_VIRTUAL_SESSION_H
#define TESTING_KWIN_VIRTUAL_SESSION_H

#include <QString>

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

#include "testing/login_sandbox.h"

namespace testing_support {

class UserProcess;
class WaylandCompositor;

// kwin_wayland --virtual as the sandbox user on its own session bus, with or without its
// screenshot permission check.
class KwinVirtualSession
{
public:
    explicit KwinVirtualSession(bool allow_screenshots);
    ~KwinVirtualSession();

    std::string error() const;
    bool ready() const { return error().empty(); }
    uint32_t uid() const { return sandbox_.uid(); }
    LoginSandbox& sandbox() { return sandbox_; }

    // KWin registers ScreenShot2 a moment after its Wayland socket appears.
    bool waitForScreenShot() const;
    // The user's kwin_wayland process; 0 when there is none.
    pid_t kwinPid() const;

private:
    LoginSandbox sandbox_;
    QString runtime_dir_;
    std::unique_ptr<UserProcess> bus_;
    std::unique_ptr<WaylandCompositor> kwin_;
};

} // namespace testing_support

#endif // TESTING_KWIN_VIRTUAL_SESSION_H
