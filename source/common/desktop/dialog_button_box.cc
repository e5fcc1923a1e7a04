#include "common/desktop/dialog_button_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "common/desktop/standard_button_texts.h"

namespace common {

DialogButtonBox::DialogButtonBox(QWidget* parent) : QDialogButtonBox(parent) {}

void DialogButtonBox::translateButtons()
{
    for (const auto& [standard_button, text] : kStandardButtonTexts)
    {
        if (QPushButton* button = this->button(static_cast<StandardButton>(standard_button)))
            button->setText(QCoreApplication::translate("StandardButton", text));
    }
}

void DialogButtonBox::showEvent(QShowEvent* event)
{
    translateButtons();
    QDialogButtonBox::showEvent(event);
}

void DialogButtonBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translateButtons();
    QDialogButtonBox::changeEvent(event);
}

} // namespace common
