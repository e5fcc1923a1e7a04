#include "host/storage/settings_file.h"

#include <QSettings>

#include "base/logging/logging.h"

namespace host {

bool syncSettingsFile(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::AccessError)
    {
        LOG(ERROR) << "Unable to write settings file:" << settings.fileName();
        return false;
    }
    return true;
}

} // namespace host
