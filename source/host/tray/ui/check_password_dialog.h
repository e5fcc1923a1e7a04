#ifndef HOST_UI_CHECK_PASSWORD_DIALOG_H
#define HOST_UI_CHECK_PASSWORD_DIALOG_H

#include <QDialog>

class QAbstractButton;

namespace common {
class DialogButtonBox;
class PasswordEdit;
} // namespace common

namespace host {

// Asks for the settings password; accepted only when it matches the stored hash. A wrong password
// keeps the dialog open for another try.
class CheckPasswordDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit CheckPasswordDialog(QWidget* parent = nullptr);
    ~CheckPasswordDialog() final;

private slots:
    void onButtonBoxClicked(QAbstractButton* button);

private:
    common::PasswordEdit* edit_pass_ = nullptr;
    common::DialogButtonBox* button_box_ = nullptr;
};

} // namespace host

#endif // HOST_UI_CHECK_PASSWORD_DIALOG_H
