#ifndef COMMON_DESKTOP_PASSWORD_EDIT_H
#define COMMON_DESKTOP_PASSWORD_EDIT_H

#include <QLineEdit>
#include <QPointer>

#include "base/crypto/secure_string.h"

namespace common {

// The one-line password field. It hides what is typed unless told otherwise and hands the text out
// only as a SecureString. Clearing it (and destroying it) overwrites the characters of the buffer
// that the field holds, in place, and leaves no undo step behind that could bring them back. Copies
// that Qt makes on its own (input methods, the clipboard when echo is on) are out of its reach.
class PasswordEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PasswordEdit(QWidget* parent = nullptr);
    ~PasswordEdit() override;

    void setShowPassword(bool show);

    // The field's text in a private buffer of the SecureString; no other copy is made.
    base::SecureString password() const;

public slots:
    void clear();

private:
    QPointer<QAction> show_action_;
};

} // namespace common

#endif // COMMON_DESKTOP_PASSWORD_EDIT_H
