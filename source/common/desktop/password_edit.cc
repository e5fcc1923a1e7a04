#include "common/desktop/password_edit.h"

#include <QAction>
#include <QStyle>

#include <algorithm>

#include "base/application/gui_application.h"

namespace common {

namespace {

QIcon stateIcon(const QWidget* widget, bool shown)
{
    const int size = widget->style()->pixelMetric(QStyle::PM_SmallIconSize);
    return base::GuiApplication::svgIcon(shown ? ":/img/hide-password.svg" : ":/img/show-password.svg",
                                         QSize(size, size));
}

} // namespace

PasswordEdit::PasswordEdit(QWidget* parent) : QLineEdit(parent)
{
    setShowPassword(false);
}

PasswordEdit::~PasswordEdit()
{
    clear();
}

void PasswordEdit::setShowPassword(bool show)
{
    if (show)
    {
        setEchoMode(QLineEdit::Normal);
        setInputMethodHints(Qt::ImhNone);
    }
    else
    {
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                            Qt::ImhNoPredictiveText);
    }

    if (show_action_)
    {
        show_action_->setIcon(stateIcon(this, show));
        show_action_->setChecked(show);
    }
}

base::SecureString PasswordEdit::password() const
{
    // The SecureString detaches from the buffer that text() shares with the field: one private copy.
    return base::SecureString(text());
}

void PasswordEdit::clear()
{
    QString current = text();
    const qsizetype length = current.size();
    if (length > 0)
    {
        // text() shares the field's own buffer: overwrite those characters where they are, since
        // replacing the text would only release the buffer with the password still in it.
        QChar* data = const_cast<QChar*>(current.constData());
        std::fill(data, data + length, QChar(u'\0'));
        current = QString();
        setText(QString(length, QChar(u'\0')));
    }
    QLineEdit::clear();
    // clear() is an edit that undo could revert; setText() starts a new undo history.
    setText(QString());
}

} // namespace common
