#include "common/desktop/msg_box.h"

#include <QCoreApplication>
#include <QPointer>

namespace common {

// static
QMessageBox::StandardButton MsgBox::warning(QWidget* parent, const QString& text,
                                            QMessageBox::StandardButtons buttons)
{
    return show(QMessageBox::Warning, tr("Warning"), parent, text, buttons);
}

// static
QMessageBox::StandardButton MsgBox::information(QWidget* parent, const QString& text,
                                                QMessageBox::StandardButtons buttons)
{
    return show(QMessageBox::Information, tr("Information"), parent, text, buttons);
}

// static
QMessageBox::StandardButton MsgBox::show(QMessageBox::Icon icon, const QString& title, QWidget* parent,
                                         const QString& text, QMessageBox::StandardButtons buttons)
{
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    const int result = box->exec();
    if (box)
        return static_cast<QMessageBox::StandardButton>(result);

    if (buttons.testFlag(QMessageBox::No))
        return QMessageBox::No;
    if (buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    return QMessageBox::NoButton;
}

} // namespace common
