#ifndef HOST_STORAGE_SETTINGS_FILE_H
#define HOST_STORAGE_SETTINGS_FILE_H

class QSettings;

namespace host {

// Writes the pending changes of |settings| and reads what other processes wrote. Qt writes the
// file to a temporary file that replaces the old one only when it is complete, so a failed write
// leaves the previous file whole; that failure is logged and reported as false.
bool syncSettingsFile(QSettings& settings);

} // namespace host

#endif // HOST_STORAGE_SETTINGS_FILE_H
