#ifndef BASE_SYSTEM_INFO_SYSTEM_FILES_H
#define BASE_SYSTEM_INFO_SYSTEM_FILES_H

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace base {

// The kernel's and the system's files as the collectors see them: the real "/" in the host, a
// fixture tree in tests. Every path a collector names is absolute ("/proc/modules") and is taken
// below the root. System programs are found below the root too, by absolute path only.
class SystemFiles
{
public:
    // An empty root is the running system.
    explicit SystemFiles(QString root = QString());

    const QString& root() const { return root_; }
    QString path(const QString& absolute) const;

    // The whole file, read to its end (files of /proc and /sys report a size of 0), at most |limit|
    // bytes; nothing when it does not open.
    std::optional<QByteArray> read(const QString& absolute, qint64 limit = kDefaultReadLimit) const;
    // The file's lines, split at line feeds; empty when it does not open.
    QList<QByteArray> lines(const QString& absolute) const;
    // A one-value attribute file: the whole text as Latin-1, trimmed; empty when it does not open.
    QString attribute(const QString& absolute) const;
    bool exists(const QString& absolute) const;
    // The target of a symbolic link; empty when it is none.
    QString linkTarget(const QString& absolute) const;

    // The entry names of a directory in ascending order, letter case ignored. By default its
    // directories and links to directories.
    QStringList entries(const QString& absolute_dir,
                        QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot,
                        const QStringList& name_filters = {}) const;

    // Runs a system program with |arguments| (no shell), a fixed minimal environment and nothing on
    // its standard input; returns its standard output once it has exited, or nothing when it is not
    // installed, does not start or does not end within |timeout|. The program is looked up in the
    // system's program directories below the root.
    std::optional<QByteArray> run(const QString& program, const QStringList& arguments,
                                  std::chrono::milliseconds timeout = kProgramTimeout,
                                  bool merge_errors = false) const;

    static constexpr qint64 kDefaultReadLimit = 64 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kProgramTimeout { 30000 };

private:
    QString root_;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_SYSTEM_FILES_H
