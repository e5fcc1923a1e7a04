#ifndef COMMON_DESKTOP_MSG_BOX_H
#define COMMON_DESKTOP_MSG_BOX_H

#include <QCoreApplication>
#include <QMessageBox>

namespace common {

// The message box of the whole interface: modal, with a fixed translated title.
class MsgBox
{
    Q_DECLARE_TR_FUNCTIONS(MsgBox)

public:
    // Returns the button pressed; when the box goes with its parent while it is open, No if it was
    // offered, else Cancel if it was offered, else no button.
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton information(QWidget* parent, const QString& text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok);

private:
    static QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString& title, QWidget* parent,
                                            const QString& text, QMessageBox::StandardButtons buttons);

    MsgBox() = delete;
};

} // namespace common

#endif // COMMON_DESKTOP_MSG_BOX_H
