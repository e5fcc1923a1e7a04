#ifndef COMMON_DESKTOP_STANDARD_BUTTON_TEXTS_H
#define COMMON_DESKTOP_STANDARD_BUTTON_TEXTS_H

#include <QDialogButtonBox>
#include <QMessageBox>

#include <utility>

namespace common {

// The English texts of the standard buttons, translated in one context of their own, so that buttons
// read the same in message boxes and dialogs whatever the toolkit's own translation says.
// QMessageBox and QDialogButtonBox share the values of their standard buttons.
inline constexpr std::pair<int, const char*> kStandardButtonTexts[] = {
    { QMessageBox::Ok, QT_TRANSLATE_NOOP("StandardButton", "OK") },
    { QMessageBox::Cancel, QT_TRANSLATE_NOOP("StandardButton", "Cancel") },
    { QMessageBox::Yes, QT_TRANSLATE_NOOP("StandardButton", "Yes") },
    { QMessageBox::No, QT_TRANSLATE_NOOP("StandardButton", "No") },
    { QMessageBox::Apply, QT_TRANSLATE_NOOP("StandardButton", "Apply") },
    { QMessageBox::Close, QT_TRANSLATE_NOOP("StandardButton", "Close") },
    { QMessageBox::Save, QT_TRANSLATE_NOOP("StandardButton", "Save") },
    { QMessageBox::Discard, QT_TRANSLATE_NOOP("StandardButton", "Discard") },
    { QMessageBox::Reset, QT_TRANSLATE_NOOP("StandardButton", "Reset") },
    { QMessageBox::Help, QT_TRANSLATE_NOOP("StandardButton", "Help") },
    { QMessageBox::Abort, QT_TRANSLATE_NOOP("StandardButton", "Abort") },
    { QMessageBox::Retry, QT_TRANSLATE_NOOP("StandardButton", "Retry") },
    { QMessageBox::Ignore, QT_TRANSLATE_NOOP("StandardButton", "Ignore") },
    { QMessageBox::RestoreDefaults, QT_TRANSLATE_NOOP("StandardButton", "Restore Defaults") },
    { QMessageBox::SaveAll, QT_TRANSLATE_NOOP("StandardButton", "Save All") },
    { QMessageBox::Open, QT_TRANSLATE_NOOP("StandardButton", "Open") },
    { QMessageBox::YesToAll, QT_TRANSLATE_NOOP("StandardButton", "Yes to All") },
    { QMessageBox::NoToAll, QT_TRANSLATE_NOOP("StandardButton", "No to All") },
};

static_assert(static_cast<int>(QMessageBox::Ok) == static_cast<int>(QDialogButtonBox::Ok) &&
              static_cast<int>(QMessageBox::NoToAll) == static_cast<int>(QDialogButtonBox::NoToAll));

} // namespace common

#endif // COMMON_DESKTOP_STANDARD_BUTTON_TEXTS_H
