#include "host/tray/ui/host_window_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "base/application/theme_icons.h"

namespace host {

namespace {

QAction* newAction(QMainWindow* window, const char* name, bool checkable = false)
{
    auto* action = new QAction(window);
    action->setObjectName(name);
    if (checkable)
    {
        action->setCheckable(true);
        action->setChecked(true);
    }
    return action;
}

QLabel* newLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* newField(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setText("-");
    return edit;
}

} // namespace

void HostWindowForm::setupUi(QMainWindow* window)
{
    window->setObjectName("HostWindow");
    window->resize(300, 222);
    window->setMinimumWidth(300);
    window->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    action_show_chat = newAction(window, "action_show_chat");
    action_security_log = newAction(window, "action_security_log");
    action_settings = newAction(window, "action_settings");
    action_show_hide = newAction(window, "action_show_hide");
    action_exit = newAction(window, "action_exit");
    action_desktop_manage = newAction(window, "action_desktop_manage", true);
    action_terminal = newAction(window, "action_terminal", true);
    action_file_transfer = newAction(window, "action_file_transfer", true);
    action_system_info = newAction(window, "action_system_info", true);
    action_text_chat = newAction(window, "action_text_chat", true);
    action_help = newAction(window, "action_help");
    action_help->setShortcut(QKeySequence(Qt::Key_F1));
    action_about_system = newAction(window, "action_about_system");
    action_about = newAction(window, "action_about");

    centralwidget = new QWidget(window);
    centralwidget->setObjectName("centralwidget");
    centralwidget->setStyleSheet("QWidget#centralwidget { }\n");
    verticalLayout_3 = new QVBoxLayout(centralwidget);
    verticalLayout_3->setObjectName("verticalLayout_3");
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(11);
    verticalLayout->setContentsMargins(6, 6, 6, 6);

    label_id = newLabel(centralwidget, "label_id");
    label_id->setEnabled(false);
    verticalLayout->addWidget(label_id);
    edit_id = newField(centralwidget, "edit_id");
    verticalLayout->addWidget(edit_id);
    label_password = newLabel(centralwidget, "label_password");
    label_password->setEnabled(false);
    verticalLayout->addWidget(label_password);

    frame = new QFrame(centralwidget);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet("QFrame {\nborder: 0;\n}");
    horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    edit_password = newField(frame, "edit_password");
    edit_password->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout->addWidget(edit_password);
    button_new_password = new QPushButton(frame);
    button_new_password->setObjectName("button_new_password");
    button_new_password->setEnabled(false);
    button_new_password->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button_new_password->setIcon(base::themeIcon(":/img/replay.svg"));
    button_new_password->setIconSize(QSize(22, 22));
    button_new_password->setStyleSheet(
        "QPushButton {\nborder: 0;\npadding: 3px;\n}\nQPushButton:hover {\nborder: 1px solid #AAAAAA;\n"
        "border-radius: 2px;\n}\nQPushButton:pressed {\nborder: 1px solid #AAAAAA;\nborder-radius: 2px;\n}");
    horizontalLayout->addWidget(button_new_password);
    verticalLayout->addWidget(frame);
    verticalLayout_3->addLayout(verticalLayout);

    widget_statusbar = new QWidget(centralwidget);
    widget_statusbar->setObjectName("widget_statusbar");
    horizontalLayout_status = new QHBoxLayout(widget_statusbar);
    horizontalLayout_status->setObjectName("horizontalLayout_status");
    label_status_icon = newLabel(widget_statusbar, "label_status_icon");
    horizontalLayout_status->addWidget(label_status_icon);
    label_status = newLabel(widget_statusbar, "label_status");
    horizontalLayout_status->addWidget(label_status);
    horizontalLayout_status->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_3->addWidget(widget_statusbar);
    verticalLayout_3->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName("menubar");
    menu_telvo = new QMenu(menubar);
    menu_telvo->setObjectName("menu_telvo");
    menuView = new QMenu(menubar);
    menuView->setObjectName("menuView");
    menu_language = new QMenu(menuView);
    menu_language->setObjectName("menu_language");
    menu_theme = new QMenu(menuView);
    menu_theme->setObjectName("menu_theme");
    menu_access = new QMenu(menubar);
    menu_access->setObjectName("menu_access");
    menu_help = new QMenu(menubar);
    menu_help->setObjectName("menu_help");
    window->setMenuBar(menubar);

    menubar->addAction(menu_telvo->menuAction());
    menubar->addAction(menuView->menuAction());
    menubar->addAction(menu_access->menuAction());
    menubar->addAction(menu_help->menuAction());
    menu_telvo->addAction(action_show_chat);
    menu_telvo->addAction(action_security_log);
    menu_telvo->addAction(action_settings);
    menu_telvo->addSeparator();
    menu_telvo->addAction(action_show_hide);
    menu_telvo->addAction(action_exit);
    menuView->addAction(menu_language->menuAction());
    menuView->addAction(menu_theme->menuAction());
    menu_access->addAction(action_desktop_manage);
    menu_access->addAction(action_terminal);
    menu_access->addAction(action_file_transfer);
    menu_access->addAction(action_system_info);
    menu_access->addAction(action_text_chat);
    menu_help->addAction(action_help);
    menu_help->addSeparator();
    menu_help->addAction(action_about_system);
    menu_help->addAction(action_about);

    // Not translated: the product's name.
    menu_telvo->setTitle("Telvo");
    retranslateUi(window);
}

void HostWindowForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QCoreApplication::translate("host::HostWindow", "Telvo Host"));
    action_show_chat->setText(QCoreApplication::translate("host::HostWindow", "Show chat"));
    action_security_log->setText(QCoreApplication::translate("host::HostWindow", "Security Log..."));
    action_settings->setText(QCoreApplication::translate("host::HostWindow", "Settings..."));
    action_show_hide->setText(QCoreApplication::translate("host::HostWindow", "Hide"));
    action_exit->setText(QCoreApplication::translate("host::HostWindow", "Exit"));
    action_desktop_manage->setText(QCoreApplication::translate("host::HostWindow", "Desktop"));
    action_terminal->setText(QCoreApplication::translate("host::HostWindow", "Terminal"));
    action_file_transfer->setText(QCoreApplication::translate("host::HostWindow", "File Transfer"));
    action_system_info->setText(QCoreApplication::translate("host::HostWindow", "System Information"));
    action_text_chat->setText(QCoreApplication::translate("host::HostWindow", "Chat"));
    action_help->setText(QCoreApplication::translate("host::HostWindow", "Online Help..."));
    action_about_system->setText(QCoreApplication::translate("host::HostWindow", "About System"));
    action_about->setText(QCoreApplication::translate("host::HostWindow", "About"));
    label_id->setText(QCoreApplication::translate("host::HostWindow", "Your ID"));
    label_password->setText(QCoreApplication::translate("host::HostWindow", "Password"));
    button_new_password->setText(QString());
    label_status->setText(QCoreApplication::translate("host::HostWindow", "Router is disabled"));
    menuView->setTitle(QCoreApplication::translate("host::HostWindow", "View"));
    menu_language->setTitle(QCoreApplication::translate("host::HostWindow", "Language"));
    menu_theme->setTitle(QCoreApplication::translate("host::HostWindow", "Theme"));
    menu_access->setTitle(QCoreApplication::translate("host::HostWindow", "Access"));
    menu_help->setTitle(QCoreApplication::translate("host::HostWindow", "Help"));
}

} // namespace host
