#ifndef HOST_STORAGE_SETTINGS_UTIL_H
#define HOST_STORAGE_SETTINGS_UTIL_H

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace host {

// Copies the host's whole configuration (system settings, database settings and users) into one
// JSON file and back. The file holds secrets: it is written for its owner only.
class SettingsUtil
{
    Q_DECLARE_TR_FUNCTIONS(SettingsUtil)

public:
    // True when the file was read, every part of it checked, and the database part applied.
    // Members of the wrong type or out of range are skipped with a warning; nothing is written
    // before the whole file has been checked. With |silent| no message box is shown.
    static bool importFromFile(const QString& path, bool silent, QWidget* parent);
    static bool exportToFile(const QString& path, bool silent, QWidget* parent);

private:
    SettingsUtil() = delete;

    static bool confirmOverwrite(QWidget* parent);
    static void showError(QWidget* parent, const QString& text);
    static void showInfo(QWidget* parent, const QString& text);
};

} // namespace host

#endif // HOST_STORAGE_SETTINGS_UTIL_H
