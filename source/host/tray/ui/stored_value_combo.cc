#include "host/tray/ui/stored_value_combo.h"

#include <QComboBox>

namespace host {

namespace {

constexpr int kCustomRole = Qt::UserRole + 1;

} // namespace

// static
void StoredValueCombo::select(QComboBox* combo, const QVariant& value, const QString& custom_text)
{
    for (int index = combo->count() - 1; index >= 0; --index)
    {
        if (combo->itemData(index, kCustomRole).toBool())
            combo->removeItem(index);
    }

    const int index = combo->findData(value);
    if (index >= 0)
    {
        combo->setCurrentIndex(index);
        return;
    }

    combo->addItem(custom_text, value);
    const int custom = combo->count() - 1;
    combo->setItemData(custom, true, kCustomRole);
    combo->setCurrentIndex(custom);
}

// static
bool StoredValueCombo::isCustom(const QComboBox* combo)
{
    return combo->currentIndex() >= 0 && combo->currentData(kCustomRole).toBool();
}

} // namespace host
