#ifndef COMMON_DESKTOP_STANDARD_BUTTON_TEXTS_H
#define COMMON_DESKTOP_STANDARD_BUTTON_TEXTS_H

#include <QDialogButtonBox>
#include <QMessageBox>

#include <utility>

namespace common {

// The English texts of the standard buttons, translated in the context of the class that shows them
// ("MsgBox", "DialogButtonBox"), so that buttons read the same whatever the toolkit's own translation
// says. QMessageBox and
// QDialogButtonBox share the values of their standard buttons.
inline constexpr std::pair<int, const char*> kStandardButtonTexts[] = {
    { QMessageBox::Ok, "OK" },
    { QMessageBox::Cancel, "Cancel" },
    { QMessageBox::Yes, "Yes" },
    { QMessageBox::No, "No" },
    { QMessageBox::Apply, "Apply" },
    { QMessageBox::Close, "Close" },
    { QMessageBox::Save, "Save" },
    { QMessageBox::Discard, "Discard" },
    { QMessageBox::Reset, "Reset" },
    { QMessageBox::Help, "Help" },
    { QMessageBox::Abort, "Abort" },
    { QMessageBox::Retry, "Retry" },
    { QMessageBox::Ignore, "Ignore" },
    { QMessageBox::RestoreDefaults, "Restore Defaults" },
    { QMessageBox::SaveAll, "Save All" },
    { QMessageBox::Open, "Open" },
    { QMessageBox::YesToAll, "Yes to All" },
    { QMessageBox::NoToAll, "No to All" },
};

static_assert(static_cast<int>(QMessageBox::Ok) == static_cast<int>(QDialogButtonBox::Ok) &&
              static_cast<int>(QMessageBox::NoToAll) == static_cast<int>(QDialogButtonBox::NoToAll));

} // namespace common

#endif // COMMON_DESKTOP_STANDARD_BUTTON_TEXTS_H
