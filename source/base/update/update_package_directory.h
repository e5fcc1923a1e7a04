#ifndef BASE_UPDATE_UPDATE_PACKAGE_DIRECTORY_H
#define BASE_UPDATE_UPDATE_PACKAGE_DIRECTORY_H

#include <QString>

namespace base {

// The directory where update packages wait for the package manager. It and its parent belong to
// the service's user (root) alone, mode 0700, so no other user can swap a package between its
// digest check and its installation. Each package gets a directory of its own inside. Removal
// works on opened descriptors without following symbolic links and deletes only entries of the
// service's user, so nothing planted there can point it elsewhere.
class UpdatePackageDirectory
{
public:
    static constexpr char kDefaultPath[] = "/var/cache/telvo/updates";
    static constexpr char kPackagePrefix[] = "telvo_update_";
    // A package directory whose newest file is this old belongs to an abandoned update.
    static constexpr int kLeftoverAgeSeconds = 3600;

    explicit UpdatePackageDirectory(const QString& path = kDefaultPath);

    const QString& path() const { return path_; }

    // Creates the directory and its parent when missing and makes both 0700; false (logged) when
    // either is not a directory of the service's user.
    bool prepare() const;

    // A fresh package directory inside; empty (logged) on failure.
    QString createPackageDirectory() const;

    // Removes |file_name| (when not empty) and then the package directory |dir_path|, which must
    // lie directly inside. False (logged) when anything was left.
    bool removePackage(const QString& dir_path, const QString& file_name) const;

    // Removes the package directories whose newest file is kLeftoverAgeSeconds or older.
    void removeLeftovers() const;

private:
    const QString path_;
};

} // namespace base

#endif // BASE_UPDATE_UPDATE_PACKAGE_DIRECTORY_H
