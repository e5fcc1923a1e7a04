#ifndef HOST_UI_SECURITY_LOG_DIALOG_H
#define HOST_UI_SECURITY_LOG_DIALOG_H

#include <QDialog>

namespace host {

// Shows the security log of the host.
class SecurityLogDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit SecurityLogDialog(QWidget* parent = nullptr);
    ~SecurityLogDialog() final;
};

} // namespace host

#endif // HOST_UI_SECURITY_LOG_DIALOG_H
