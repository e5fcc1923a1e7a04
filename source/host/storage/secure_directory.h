#ifndef HOST_STORAGE_SECURE_DIRECTORY_H
#define HOST_STORAGE_SECURE_DIRECTORY_H

#include <QString>

#include <sys/types.h>

namespace host {

// Creates a directory tree that belongs to root alone: the directory and every directory below it
// end as root:root 0700, every other entry as root:root 0600. Everything is done through opened
// descriptors, never by path, so that a symbolic link planted inside the tree (or swapped in while
// the walk runs) is neither followed nor changed.
class SecureDirectory
{
public:
    // False when the directory cannot be created or opened, or when any entry could not be
    // secured; the walk still goes over every other entry.
    static bool apply(const QString& path);

    // Creates |path| when missing and makes the directory itself root:root with |mode|, leaving
    // its entries alone.
    static bool applyToDirectoryOnly(const QString& path, mode_t mode);

private:
    SecureDirectory() = delete;
};

} // namespace host

#endif // HOST_STORAGE_SECURE_DIRECTORY_H
