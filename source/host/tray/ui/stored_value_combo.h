#ifndef HOST_UI_STORED_VALUE_COMBO_H
#define HOST_UI_STORED_VALUE_COMBO_H

#include <QString>
#include <QVariant>

class QComboBox;

namespace host {

// A combo box of the settings dialog bound to a stored value. A value that matches none of its
// entries is shown as a custom entry of its own, so that opening and applying the dialog never
// rewrites it; only choosing another entry does.
struct StoredValueCombo
{
    // Selects the entry holding |value|, or a custom entry made for it, named |custom_text|.
    static void select(QComboBox* combo, const QVariant& value, const QString& custom_text);
    // True while the custom entry is the current one: there is nothing of the user's to write.
    static bool isCustom(const QComboBox* combo);
};

} // namespace host

#endif // HOST_UI_STORED_VALUE_COMBO_H
