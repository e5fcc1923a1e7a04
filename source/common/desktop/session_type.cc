#include "common/desktop/session_type.h"

#include <QCoreApplication>

#include "base/application/theme_icons.h"

namespace common {

QString sessionName(proto::peer::SessionType session_type)
{
    const char* name = "";
    switch (session_type)
    {
        case proto::peer::SESSION_TYPE_DESKTOP: name = QT_TRANSLATE_NOOP("SessionType", "Desktop"); break;
        case proto::peer::SESSION_TYPE_FILE_TRANSFER:
            name = QT_TRANSLATE_NOOP("SessionType", "File Transfer");
            break;
        case proto::peer::SESSION_TYPE_SYSTEM_INFO:
            name = QT_TRANSLATE_NOOP("SessionType", "System Information");
            break;
        case proto::peer::SESSION_TYPE_CHAT: name = QT_TRANSLATE_NOOP("SessionType", "Chat"); break;
        case proto::peer::SESSION_TYPE_TERMINAL: name = QT_TRANSLATE_NOOP("SessionType", "Terminal"); break;
        default: break;
    }
    return QCoreApplication::translate("SessionType", name);
}

QIcon sessionIcon(proto::peer::SessionType session_type)
{
    switch (session_type)
    {
        case proto::peer::SESSION_TYPE_DESKTOP: return base::themeIcon(":/img/workstation.svg");
        case proto::peer::SESSION_TYPE_FILE_TRANSFER: return base::themeIcon(":/img/file-explorer.svg");
        case proto::peer::SESSION_TYPE_SYSTEM_INFO: return base::themeIcon(":/img/system-information.svg");
        case proto::peer::SESSION_TYPE_CHAT: return base::themeIcon(":/img/chat.svg");
        case proto::peer::SESSION_TYPE_TERMINAL: return base::themeIcon(":/img/terminal.svg");
        default: return QIcon();
    }
}

} // namespace common
