#ifndef HOST_UI_CHECK_PASSWORD_DIALOG_H
#define HOST_UI_CHECK_PASSWORD_DIALOG_H

#include <QDialog>

namespace host {

// Asks for the settings password; accepted only when it matches.
class CheckPasswordDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit CheckPasswordDialog(QWidget* parent = nullptr);
    ~CheckPasswordDialog() final;
};

} // namespace host

#endif // HOST_UI_CHECK_PASSWORD_DIALOG_H
