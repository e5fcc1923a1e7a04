#include "base/application/theme_icons.h"

#include <QFileInfo>
#include <QHash>

namespace base {

namespace {

// Resource image (its base name) -> theme names. The standard freedesktop icon names first, then
// the ones the common themes add where no standard name exists.
const QHash<QString, QStringList>& themeNameTable()
{
    static const QHash<QString, QStringList> kTable = {
        { "add", { "list-add" } },
        { "back", { "go-previous" } },
        { "box-important", { "dialog-warning" } },
        { "cancel", { "edit-delete" } },
        { "certificate", { "application-certificate" } },
        { "chat", { "dialog-messages", "im-user", "user-available" } },
        { "check", { "dialog-ok", "object-select" } },
        { "check-all", { "edit-select-all" } },
        { "clean", { "edit-clear-history", "edit-clear" } },
        { "close", { "network-disconnect", "window-close" } },
        { "computer", { "computer" } },
        { "computer-case", { "computer" } },
        { "computer-mouse", { "input-mouse" } },
        { "connected", { "network-connect", "network-transmit-receive" } },
        { "day-view", { "preferences-system-time", "x-office-calendar" } },
        { "done", { "network-connect", "dialog-ok", "object-select" } },
        { "electrical", { "preferences-system-power-management", "battery" } },
        { "electricity", { "battery", "ac-adapter" } },
        { "fan", { "temperature-normal" } },
        { "feature", { "preferences-other" } },
        { "file-document", { "text-x-generic" } },
        { "file-explorer", { "system-file-manager", "folder-remote" } },
        { "flow-chart", { "network-workgroup" } },
        { "folder", { "folder" } },
        { "forward", { "go-next" } },
        { "frequency", { "speedometer" } },
        { "gear", { "preferences-system" } },
        { "hdd", { "drive-harddisk" } },
        { "heart-monitor", { "utilities-system-monitor", "view-statistics" } },
        { "help", { "dialog-question", "help-contents" } },
        { "hide-password", { "view-hidden", "view-conceal" } },
        { "high-importance", { "dialog-error" } },
        { "imac", { "video-display" } },
        { "info", { "dialog-information" } },
        { "integrated-circuit", { "cpu", "application-x-executable" } },
        { "keyboard", { "input-keyboard" } },
        { "lock", { "dialog-password", "security-high" } },
        { "locked-user", { "user-offline", "system-lock-screen" } },
        { "log", { "text-x-log", "text-x-generic" } },
        { "love", { "emblem-favorite" } },
        { "memory", { "dialog-memory", "media-flash" } },
        { "memory-slot", { "media-flash-memory-stick", "media-flash" } },
        { "microchip", { "cpu", "computer" } },
        { "motherboard", { "hwinfo", "computer" } },
        { "nas", { "folder-network", "folder-remote", "network-server" } },
        { "network-card", { "network-card", "network-wired" } },
        { "operating-system", { "preferences-system-linux", "computer" } },
        { "pause", { "media-playback-pause" } },
        { "pencil-drawing", { "document-edit" } },
        { "print", { "document-print" } },
        { "printer", { "printer" } },
        { "processor", { "org.kde.plasma.systemmonitor.cpu", "cpu", "computer" } },
        { "ps-2-male", { "preferences-desktop-peripherals", "input-keyboard" } },
        { "replay", { "view-refresh" } },
        { "restart", { "system-software-update", "system-reboot" } },
        { "save", { "document-save" } },
        { "send", { "document-send", "mail-send" } },
        { "show-password", { "view-visible", "view-reveal" } },
        { "software", { "applications-other", "system-software-install" } },
        { "stop", { "process-stop" } },
        { "system-information", { "hwinfo", "computer" } },
        { "temperature", { "temperature-normal" } },
        { "terminal", { "utilities-terminal" } },
        { "uncheck-all", { "edit-select-none" } },
        { "user", { "user-identity", "system-users" } },
        { "user-account", { "system-users" } },
        { "video-card", { "video-display" } },
        { "virtual-machine", { "virtualbox", "computer" } },
        { "workstation", { "krdc", "video-display" } },
    };
    return kTable;
}

} // namespace

QStringList themeIconNames(const QString& resource)
{
    if (!resource.startsWith(":/img/"))
        return {};
    return themeNameTable().value(QFileInfo(resource).completeBaseName());
}

QString availableThemeIconName(const QString& resource)
{
    for (const QString& name : themeIconNames(resource))
    {
        if (QIcon::hasThemeIcon(name))
            return name;
    }
    return QString();
}

QIcon themeIcon(const QString& resource)
{
    const QString name = availableThemeIconName(resource);
    return name.isEmpty() ? QIcon(resource) : QIcon::fromTheme(name);
}

} // namespace base
