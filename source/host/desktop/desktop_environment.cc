#include "host/desktop/desktop_environment.h"

#include <memory>

#include "host/desktop/desktop_environment_linux.h"

namespace host {

DesktopEnvironment::DesktopEnvironment(QObject* parent) : QObject(parent) {}

DesktopEnvironment::~DesktopEnvironment() = default;

// static
DesktopEnvironment* DesktopEnvironment::create(QObject* parent)
{
    return new DesktopEnvironmentLinux(parent);
}

// static
void DesktopEnvironment::restoreLeftChanges()
{
    // A new switcher takes over what the record holds; with no wishes its end puts it all back.
    std::unique_ptr<DesktopEnvironment> environment(create(nullptr));
}

void DesktopEnvironment::setWallpaper(bool enable)
{
    setWish(&wallpaper_, enable);
}

void DesktopEnvironment::setEffects(bool enable)
{
    setWish(&effects_, enable);
}

void DesktopEnvironment::onDesktopChanged()
{
    applyWishes();
}

void DesktopEnvironment::setWish(std::optional<bool>* wish, bool value)
{
    // Before any wish the desktop is as the user left it: keeping something undoes nothing.
    if (*wish == value || (!wish->has_value() && value))
        return;

    *wish = value;
    revertAll();
    applyWishes();
}

void DesktopEnvironment::applyWishes()
{
    if (wallpaper_.has_value() && !*wallpaper_)
        disableWallpaper();
    if (effects_.has_value() && !*effects_)
        disableEffects();
}

} // namespace host
