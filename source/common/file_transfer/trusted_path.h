#ifndef COMMON_FILE_TRANSFER_TRUSTED_PATH_H
#define COMMON_FILE_TRANSFER_TRUSTED_PATH_H

#include <QByteArray>

#include <optional>

namespace common {

// The last entry of a path that a console named, held as an open directory and a name in it, so
// that what is done there cannot be sent elsewhere by a link that appears later. The directories
// on the way are walked one at a time and a symbolic link is followed only when it is the agent's
// user's own or root's: a link that another user planted in a directory they share
// (shared/dirlink -> /home/victim) would lead the user's files or bytes into a place that user
// never named.
class TrustedPath final
{
public:
    enum class LastLink
    {
        // The last entry is taken as it is, a link included.
        KEEP,
        // A link in the last place is followed like the directories before it.
        FOLLOW
    };

    ~TrustedPath();
    TrustedPath(TrustedPath&& other) noexcept;
    TrustedPath& operator=(TrustedPath&& other) noexcept;
    TrustedPath(const TrustedPath&) = delete;
    TrustedPath& operator=(const TrustedPath&) = delete;

    // Nothing (with errno set) when a directory on the way is missing or cannot be entered, when
    // a link of another user is met (EACCES, logged), or when the path names no entry ("/", "..").
    static std::optional<TrustedPath> walk(const QByteArray& path, LastLink last_link);
    // The same for |path| read from the directory |directory| (borrowed, not closed).
    static std::optional<TrustedPath> walkFrom(int directory, const QByteArray& path, LastLink last_link);

    // A descriptor to read the directory |path| names, its links followed as walk() follows them
    // (a directory without a name of its own, "/" or "a/..", included); -1 with errno set when
    // there is none. The caller owns it.
    static int openDirectory(const QByteArray& path);

    // An O_PATH descriptor of the directory that holds the entry; owned by this object.
    int directory() const { return directory_; }
    // The entry's name in it; it may not exist yet.
    const QByteArray& name() const { return name_; }

private:
    TrustedPath(int directory, QByteArray name);
    // |unnamed_directory|, when given, takes the directory a path without a last name ends in.
    static std::optional<TrustedPath> walkFrom(int directory, const QByteArray& path, LastLink last_link,
                                               int* unnamed_directory);

    int directory_ = -1;
    QByteArray name_;
};

} // namespace common

#endif // COMMON_FILE_TRANSFER_TRUSTED_PATH_H
