#include "host/tray/ui/user_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/application/theme_icons.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_string.h"
#include "base/logging/logging.h"
#include "common/desktop/auto_qpointer.h"
#include "common/desktop/dialog_button_box.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/password_edit.h"
#include "common/desktop/session_type.h"
#include "host/storage/database.h"
#include "host/tray/ui/ok_button.h"
#include "proto/peer.pb.h"

namespace host {

namespace {

constexpr int kMinPasswordLength = 8;
constexpr int kMaxPasswordLength = 64;
constexpr int kSafePasswordLength = 10;
constexpr int kSeedKeySize = 64;

const proto::peer::SessionType kSessionRows[] = {
    proto::peer::SESSION_TYPE_DESKTOP,       proto::peer::SESSION_TYPE_TERMINAL,
    proto::peer::SESSION_TYPE_FILE_TRANSFER, proto::peer::SESSION_TYPE_SYSTEM_INFO,
    proto::peer::SESSION_TYPE_CHAT,
};

// '#' starts the one-time user's name, and a name of digits alone could be taken for a host id.
bool isAcceptableName(const QString& name)
{
    if (!base::User::isValidUserName(name) || name.startsWith('#'))
        return false;
    return !std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.isDigit(); });
}

QPushButton* newCheckButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(base::themeIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

UserDialog::UserDialog(int64_t entry_id, QWidget* parent) : QDialog(parent), entry_id_(entry_id)
{
    LOG(INFO) << "Ctor";
    setupUi();

    if (entry_id_ != 0)
        user_ = Database::instance().findUser(entry_id_);

    const bool has_user = user_.isValid();
    if (has_user)
    {
        checkbox_disable_user_->setChecked(!(user_.flags & base::User::ENABLED));
        edit_username_->setText(user_.name);
        setAccountChanged(false);
    }

    for (proto::peer::SessionType type : kSessionRows)
    {
        auto* item = new QTreeWidgetItem(tree_sessions_);
        item->setText(0, common::sessionName(type));
        item->setIcon(0, common::sessionIcon(type));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(0, Qt::UserRole, uint(type));
        const bool checked = !has_user || (user_.sessions & uint(type));
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }

    connect(edit_username_, &QLineEdit::textEdited, this, [this]() {
        if (!account_changed_)
            setAccountChanged(true);
    });
}

UserDialog::~UserDialog()
{
    LOG(INFO) << "Dtor";
}

void UserDialog::setupUi()
{
    setObjectName("UserDialog");
    resize(394, 356);
    setWindowTitle(tr("User Properties"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    auto addRow = [&](int row, const char* label_name, const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setObjectName(label_name);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    edit_username_ = new QLineEdit(this);
    edit_username_->setObjectName("edit_username");
    addRow(0, "label_username", tr("User Name:"), edit_username_);
    edit_password_ = new common::PasswordEdit(this);
    edit_password_->setObjectName("edit_password");
    addRow(1, "label_password", tr("Password:"), edit_password_);
    edit_password_repeat_ = new common::PasswordEdit(this);
    edit_password_repeat_->setObjectName("edit_password_repeat");
    addRow(2, "label_password_repeat", tr("Password (repeat):"), edit_password_repeat_);
    layout->addLayout(grid);

    checkbox_disable_user_ = new QCheckBox(tr("Disable User Account"), this);
    checkbox_disable_user_->setObjectName("checkbox_disable_user");
    layout->addWidget(checkbox_disable_user_);
    auto* label_sessions = new QLabel(tr("Allowed Session Types:"), this);
    label_sessions->setObjectName("label_allowed_sessions");
    layout->addWidget(label_sessions);

    auto* sessions_row = new QHBoxLayout();
    auto* buttons = new QVBoxLayout();
    QPushButton* check_all = newCheckButton(this, "button_check_all", ":/img/check-all.svg");
    check_all->setToolTip(tr("Check all"));
    QPushButton* check_none = newCheckButton(this, "button_check_none", ":/img/uncheck-all.svg");
    check_none->setToolTip(tr("Uncheck all"));
    buttons->addWidget(check_all);
    buttons->addWidget(check_none);
    buttons->addStretch();
    sessions_row->addLayout(buttons);
    tree_sessions_ = new QTreeWidget(this);
    tree_sessions_->setObjectName("tree_sessions");
    tree_sessions_->setColumnCount(1);
    tree_sessions_->setHeaderHidden(true);
    tree_sessions_->setIndentation(0);
    tree_sessions_->setIconSize(QSize(24, 24));
    sessions_row->addWidget(tree_sessions_);
    layout->addLayout(sessions_row);

    button_box_ = new common::DialogButtonBox(this);
    button_box_->setObjectName("button_box");
    button_box_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(button_box_);

    connect(check_all, &QPushButton::clicked, this, &UserDialog::onCheckAllButtonPressed);
    connect(check_none, &QPushButton::clicked, this, &UserDialog::onCheckNoneButtonPressed);
    connect(button_box_, &QDialogButtonBox::clicked, this, &UserDialog::onButtonBoxClicked);
}

void UserDialog::setAccountChanged(bool changed)
{
    LOG(INFO) << "[ACTION] Account changed";
    account_changed_ = changed;

    for (common::PasswordEdit* edit : { edit_password_, edit_password_repeat_ })
    {
        edit->setEnabled(changed);
        edit->clear();
        edit->setShowPassword(!changed);
        if (changed)
        {
            edit->setPlaceholderText(QString());
        }
        else
        {
            edit->setPlaceholderText(tr("Double-click to change"));
            edit->installEventFilter(this);
        }
    }
}

bool UserDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick &&
        (object == edit_password_ || object == edit_password_repeat_))
    {
        setAccountChanged(true);
        static_cast<QWidget*>(object)->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void UserDialog::setAllChecked(bool checked)
{
    for (int i = 0; i < tree_sessions_->topLevelItemCount(); ++i)
        tree_sessions_->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void UserDialog::onCheckAllButtonPressed()
{
    LOG(INFO) << "[ACTION] Check all button pressed";
    setAllChecked(true);
}

void UserDialog::onCheckNoneButtonPressed()
{
    LOG(INFO) << "[ACTION] Check none button pressed";
    setAllChecked(false);
}

void UserDialog::refuse(const QString& log_line, const QString& message, QLineEdit* field)
{
    LOG(ERROR) << log_line;
    common::MsgBox::warning(this, message, QMessageBox::Ok);
    if (field)
    {
        field->selectAll();
        field->setFocus(Qt::OtherFocusReason);
    }
}

bool UserDialog::takeNewAccount()
{
    const QString name = edit_username_->text();
    const base::SecureString password = edit_password_->password();
    const base::SecureString repeat = edit_password_repeat_->password();

    if (!isAcceptableName(name))
    {
        refuse("Invalid user name: " + name,
               tr("The user name can not be empty and can contain only alphabet characters, numbers and _, "
                  "-, ., @ "
                  "characters. It can not consist of digits only."),
               edit_username_);
        return false;
    }

    for (const base::User& other : Database::instance().userList().value_or(QList<base::User>()))
    {
        if (other.id != entry_id_ && other.name.compare(name, Qt::CaseInsensitive) == 0)
        {
            refuse("User name already exists: " + name, tr("The username you entered already exists."),
                   edit_username_);
            return false;
        }
    }

    if (!(password == repeat))
    {
        refuse("Passwords do not match", tr("The passwords you entered do not match."), edit_password_);
        return false;
    }

    if (!base::User::isValidPassword(password))
    {
        const QString message =
            password.size() >= kMinPasswordLength
                ? tr("The password can not be longer than %n characters.", "", kMaxPasswordLength)
                : tr("The password can not be shorter than %n characters.", "", kMinPasswordLength);
        refuse("Invalid password", message, edit_password_);
        return false;
    }

    if (!base::User::isSafePassword(password))
    {
        const QString text =
            QString("<b>%1</b><br/>%2<br/>%3")
                .arg(tr("Password you entered does not meet the security requirements!"),
                     tr("The password must contain lowercase and uppercase characters, numbers and "
                        "should not be shorter than %n characters.",
                        "", kSafePasswordLength),
                     tr("Do you want to enter a different password?"));
        common::AutoQPointer<common::MsgBox> box(new common::MsgBox(
            QMessageBox::Warning, tr("Warning"), text, QMessageBox::Yes | QMessageBox::No, this));
        if (box->exec() == QMessageBox::Yes)
        {
            edit_password_->clear();
            edit_password_repeat_->clear();
            edit_password_->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }

    base::User user = base::User::create(name, password);
    if (!user.isValid())
    {
        refuse("Unable to create user", tr("Unknown internal error when creating or modifying a user."),
               nullptr);
        return false;
    }
    user_ = user;
    return true;
}

void UserDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (!okPressed(this, button_box_, button))
        return;

    if (account_changed_ && !takeNewAccount())
        return;

    uint32_t sessions = 0;
    for (int i = 0; i < tree_sessions_->topLevelItemCount(); ++i)
    {
        const QTreeWidgetItem* item = tree_sessions_->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            sessions |= item->data(0, Qt::UserRole).toUInt();
    }
    user_.sessions = sessions;
    user_.flags = checkbox_disable_user_->isChecked() ? 0u : uint32_t(base::User::ENABLED);

    Database& database = Database::instance();
    if (entry_id_ != 0)
    {
        // An account removed meanwhile changes no row: that is a failure, not a saved edit.
        user_.id = entry_id_;
        if (!database.modifyUser(user_))
        {
            refuse("Unable to modify user in database",
                   tr("Unknown internal error when creating or modifying a user."), nullptr);
            return;
        }
    }
    else
    {
        if (database.seedKey().isEmpty())
            database.setSeedKey(base::Random::byteArray(kSeedKeySize));
        if (!database.addUser(user_))
        {
            refuse("Unable to add user to database",
                   tr("Unknown internal error when creating or modifying a user."), nullptr);
            return;
        }
    }

    accept();
    close();
}

} // namespace host
