#ifndef BASE_PEER_USER_H
#define BASE_PEER_USER_H

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace base {

class SecureString;

// One account that may log in over SRP. Only the salt and verifier derived from the password are
// kept, never the password.
class User
{
public:
    enum Flags : uint32_t
    {
        ENABLED = 1
    };

    // The empty record that stands for no user; it is never valid.
    static const User kInvalidUser;

    // 1 to 64 characters: letters and digits of any script, '.', '-', '_' and '@', with an
    // optional leading '#'.
    static bool isValidUserName(const QString& name);
    // 8 to 64 characters.
    static bool isValidPassword(const SecureString& password);
    // At least 10 characters with an upper-case letter, a lower-case letter and a digit.
    static bool isSafePassword(const SecureString& password);

    // A new record of the 8192-bit group with a fresh salt; an empty record on failure. Sessions
    // and flags are 0.
    static User create(const QString& name, const SecureString& password);

    // A valid name, salt and verifier sizes, a known group and a verifier that passes its check.
    // Flags and sessions are not looked at.
    bool isValid() const;
    bool isEnabled() const { return (flags & ENABLED) != 0; }
    // True when a console that sends |login_name| proves its password against this record: the two
    // names have one SRP identity.
    bool hasLoginName(const QString& login_name) const;

    int64_t id = 0;
    QString name;
    QString group;
    QByteArray salt;
    QByteArray verifier;
    uint32_t sessions = 0;
    uint32_t flags = 0;
};

} // namespace base

#endif // BASE_PEER_USER_H
