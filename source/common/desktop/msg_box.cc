#include "common/desktop/msg_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>

#include "common/desktop/standard_button_texts.h"

namespace common {

MsgBox::MsgBox(QWidget* parent) : QMessageBox(parent) {}

MsgBox::MsgBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent)
{
}

int MsgBox::exec()
{
    for (const auto& [standard_button, text] : kStandardButtonTexts)
    {
        if (QAbstractButton* button = this->button(static_cast<StandardButton>(standard_button)))
            button->setText(QCoreApplication::translate("StandardButton", text));
    }
    return QMessageBox::exec();
}

// static
QMessageBox::StandardButton MsgBox::warning(QWidget* parent, const QString& text, StandardButtons buttons)
{
    return execAndDelete(
        new MsgBox(Warning, QCoreApplication::translate("MsgBox", "Warning"), text, buttons, parent),
        buttons);
}

// static
QMessageBox::StandardButton MsgBox::information(QWidget* parent, const QString& text, StandardButtons buttons)
{
    return execAndDelete(
        new MsgBox(Information, QCoreApplication::translate("MsgBox", "Information"), text, buttons, parent),
        buttons);
}

// static
QMessageBox::StandardButton MsgBox::question(QWidget* parent, const QString& text, StandardButtons buttons)
{
    auto* box =
        new MsgBox(Question, QCoreApplication::translate("MsgBox", "Confirmation"), text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    return execAndDelete(box, buttons);
}

// static
QMessageBox::StandardButton MsgBox::execAndDelete(MsgBox* box, StandardButtons buttons)
{
    QPointer<MsgBox> guard(box);
    const int result = box->exec();
    if (guard)
    {
        delete guard.data();
        return static_cast<StandardButton>(result);
    }

    if (buttons.testFlag(No))
        return No;
    if (buttons.testFlag(Cancel))
        return Cancel;
    return NoButton;
}

} // namespace common
