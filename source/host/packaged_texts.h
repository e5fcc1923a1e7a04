#ifndef HOST_PACKAGED_TEXTS_H
#define HOST_PACKAGED_TEXTS_H

#include <QtGlobal>

namespace host {

// The texts of the package's polkit policy and autostart entry, marked here so that the catalogues
// carry them: the build writes each catalogue's translations into those files (xml:lang messages,
// Comment[xx] keys). They must read as the files' English texts do.
inline constexpr const char* kPackagedTexts[] = {
    QT_TRANSLATE_NOOP("host::Packaging", "Change the settings of Telvo Host"),
    QT_TRANSLATE_NOOP("host::Packaging", "Authentication is required to change the settings of Telvo Host"),
    QT_TRANSLATE_NOOP("host::Packaging", "View the security log of Telvo Host"),
    QT_TRANSLATE_NOOP("host::Packaging", "Authentication is required to view the security log of Telvo Host"),
    QT_TRANSLATE_NOOP("host::Packaging", "View the system information of this computer"),
    QT_TRANSLATE_NOOP("host::Packaging",
                      "Authentication is required to view the system information of this computer"),
    QT_TRANSLATE_NOOP("host::Packaging", "Install an update of Telvo Host"),
    QT_TRANSLATE_NOOP("host::Packaging", "Authentication is required to install an update of Telvo Host"),
    QT_TRANSLATE_NOOP("host::Packaging",
                      "Shows the host's identifier and password and asks before consoles connect"),
};

} // namespace host

#endif // HOST_PACKAGED_TEXTS_H
