#ifndef BASE_POWER_POWER_CONTROLLER_H
#define BASE_POWER_POWER_CONTROLLER_H

namespace base {

// The console's power commands, carried out by systemd-logind on the system bus. Each call blocks
// until logind answers.
class PowerController
{
public:
    static bool shutdown();
    static bool reboot();
    // Locks every session.
    static bool lock();
    // Ends the active session of seat0.
    static bool logoff();

private:
    PowerController() = delete;
};

} // namespace base

#endif // BASE_POWER_POWER_CONTROLLER_H
