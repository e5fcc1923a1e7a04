#ifndef HOST_SETTINGS_UTIL_H
#define HOST_SETTINGS_UTIL_H

#include <QString>

class QWidget;

namespace host {

// Copies the host's configuration into a JSON file and back.
class SettingsUtil
{
public:
    // True on success; with |silent| no message box is shown.
    static bool importFromFile(const QString& path, bool silent, QWidget* parent);
    static bool exportToFile(const QString& path, bool silent, QWidget* parent);

private:
    SettingsUtil() = delete;
};

} // namespace host

#endif // HOST_SETTINGS_UTIL_H
