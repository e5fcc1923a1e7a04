#ifndef HOST_UI_HOST_WINDOW_FORM_H
#define HOST_UI_HOST_WINDOW_FORM_H

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace host {

// The widgets of the host window, each with the object name that the window and its tests look
// it up by. Owned by the window they are set up on.
struct HostWindowForm
{
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label_id = nullptr;
    QLineEdit* edit_id = nullptr;
    QLabel* label_password = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* edit_password = nullptr;
    QPushButton* button_new_password = nullptr;
    QWidget* widget_statusbar = nullptr;
    QHBoxLayout* horizontalLayout_status = nullptr;
    QLabel* label_status_icon = nullptr;
    QLabel* label_status = nullptr;

    QMenuBar* menubar = nullptr;
    QMenu* menu_telvo = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menu_language = nullptr;
    QMenu* menu_theme = nullptr;
    QMenu* menu_access = nullptr;
    QMenu* menu_help = nullptr;

    QAction* action_show_chat = nullptr;
    QAction* action_security_log = nullptr;
    QAction* action_settings = nullptr;
    QAction* action_show_hide = nullptr;
    QAction* action_exit = nullptr;
    QAction* action_desktop_manage = nullptr;
    QAction* action_terminal = nullptr;
    QAction* action_file_transfer = nullptr;
    QAction* action_system_info = nullptr;
    QAction* action_text_chat = nullptr;
    QAction* action_help = nullptr;
    QAction* action_about_system = nullptr;
    QAction* action_about = nullptr;
};

} // namespace host

#endif // HOST_UI_HOST_WINDOW_FORM_H
