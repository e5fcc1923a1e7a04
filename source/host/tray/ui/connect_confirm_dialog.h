#ifndef HOST_UI_CONNECT_CONFIRM_DIALOG_H
#define HOST_UI_CONNECT_CONFIRM_DIALOG_H

#include <QDialog>

#include "proto/user.h"

class QAbstractButton;
class QLabel;
class QTimer;

namespace common {
class DialogButtonBox;
} // namespace common

namespace host {

// Asks whether an incoming console may connect, and answers by itself when the countdown ends:
// accepts when the request carries a timeout, otherwise rejects after 60 seconds. Its result is
// its whole answer.
class ConnectConfirmDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ConnectConfirmDialog(const proto::user::ConfirmationRequest& request, QWidget* parent = nullptr);
    ~ConnectConfirmDialog() final;

private slots:
    void onButtonBoxClicked(QAbstractButton* button);
    void onTimeout();

private:
    void updateMessage();

    QLabel* label_icon_ = nullptr;
    QLabel* label_msg_ = nullptr;
    common::DialogButtonBox* button_box_ = nullptr;
    QTimer* timer_ = nullptr;
    QString message_;
    QString question_;
    const bool auto_accept_;
    int64_t seconds_left_;
};

} // namespace host

#endif // HOST_UI_CONNECT_CONFIRM_DIALOG_H
