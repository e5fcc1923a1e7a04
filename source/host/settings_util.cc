#include "host/settings_util.h"

#include "base/logging.h"
#include "common/desktop/msg_box.h"

namespace host {

namespace {

// The settings file format is not written or read yet: both directions fail without touching
// anything.
bool notAvailable(const char* what, const QString& path, bool silent, QWidget* parent)
{
    LOG(ERROR) << what << "is not available yet:" << path;
    if (!silent)
        common::MsgBox::warning(parent, QObject::tr("The settings file cannot be processed yet."));
    return false;
}

} // namespace

// static
bool SettingsUtil::importFromFile(const QString& path, bool silent, QWidget* parent)
{
    return notAvailable("Settings import", path, silent, parent);
}

// static
bool SettingsUtil::exportToFile(const QString& path, bool silent, QWidget* parent)
{
    return notAvailable("Settings export", path, silent, parent);
}

} // namespace host
