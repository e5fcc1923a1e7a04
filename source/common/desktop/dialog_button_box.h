#ifndef COMMON_DESKTOP_DIALOG_BUTTON_BOX_H
#define COMMON_DESKTOP_DIALOG_BUTTON_BOX_H

#include <QDialogButtonBox>

namespace common {

// The button box of the dialogs: its standard buttons carry the interface's own texts, set again
// whenever it is shown and whenever the language changes.
class DialogButtonBox : public QDialogButtonBox
{
    Q_OBJECT

public:
    explicit DialogButtonBox(QWidget* parent = nullptr);

    void translateButtons();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace common

#endif // COMMON_DESKTOP_DIALOG_BUTTON_BOX_H
