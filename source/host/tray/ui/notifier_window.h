#ifndef HOST_UI_NOTIFIER_WINDOW_H
#define HOST_UI_NOTIFIER_WINDOW_H

#include <QWidget>

#include "host/tray/user_ipc_worker.h"

class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace host {

// The always-on-top panel of the connected consoles in the bottom-right corner of the primary
// screen: one row per console with its own disconnect button, and for desktop sessions the mouse
// and keyboard locks and the pause. It keeps itself shown, on top and on screen, and closes only
// when told to.
class NotifierWindow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::FramelessWindowHint |
                                                    Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                                                    Qt::CustomizeWindowHint;

    explicit NotifierWindow(QWidget* parent = nullptr);
    ~NotifierWindow() final;

signals:
    // 0: every console.
    void sig_killSession(uint client_id);
    void sig_lockMouse(bool enable);
    void sig_lockKeyboard(bool enable);
    void sig_pause(bool enable);
    // The list of consoles has become empty.
    void sig_finished();

public slots:
    void onClientListChanged(const host::UserIpcWorker::ClientList& clients);
    void onLockMouse(bool value);
    void onLockKeyboard(bool value);
    void onPause(bool value);
    void onStop();
    void retranslateUi();
    void closeNotifier();

protected:
    bool eventFilter(QObject* watched, QEvent* event) final;
    void paintEvent(QPaintEvent* event) final;
    void moveEvent(QMoveEvent* event) final;
    void closeEvent(QCloseEvent* event) final;
    void showEvent(QShowEvent* event) final;
    void changeEvent(QEvent* event) final;

private slots:
    void onUpdateWindowPosition();
    void onShowNotifier();
    void onHideNotifier();
    void onThemeChanged();

private:
    void setupUi();
    void watchdog();
    QRect currentAvailableRect() const;
    void updateTreeColumns();

    QWidget* show_panel_ = nullptr;
    QPushButton* button_show_ = nullptr;
    QWidget* title_ = nullptr;
    QPushButton* button_hide_ = nullptr;
    QLabel* label_title_ = nullptr;
    QWidget* content_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QToolButton* button_lock_mouse_ = nullptr;
    QToolButton* button_lock_keyboard_ = nullptr;
    QToolButton* button_pause_ = nullptr;
    QToolButton* button_stop_ = nullptr;

    bool should_be_closed_ = false;
    QRect window_rect_;
    QSize designed_size_;
};

} // namespace host

#endif // HOST_UI_NOTIFIER_WINDOW_H
