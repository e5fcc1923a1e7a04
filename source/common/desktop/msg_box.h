#ifndef COMMON_DESKTOP_MSG_BOX_H
#define COMMON_DESKTOP_MSG_BOX_H

#include <QMessageBox>

namespace common {

// The message box of the whole interface: modal, with a fixed translated title and button texts of
// its own.
class MsgBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit MsgBox(QWidget* parent);
    MsgBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent);

    // Sets the texts of the box's standard buttons, then runs the modal loop.
    int exec() override;

    // Return the button pressed; when the box goes with its parent while it is open, No if it was
    // offered, else Cancel if it was offered, else no button.
    static StandardButton warning(QWidget* parent, const QString& text, StandardButtons buttons = Ok);
    static StandardButton information(QWidget* parent, const QString& text, StandardButtons buttons = Ok);
    // Shows |text| as plain text.
    static StandardButton question(QWidget* parent, const QString& text, StandardButtons buttons = Yes | No);

private:
    static StandardButton execAndDelete(MsgBox* box, StandardButtons buttons);
};

} // namespace common

#endif // COMMON_DESKTOP_MSG_BOX_H
