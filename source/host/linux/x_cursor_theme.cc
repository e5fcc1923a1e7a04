#include "host/linux/x_cursor_theme.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>

#include <memory>
#include <string_view>

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xcursor/Xcursor.h>

namespace host {

namespace {

// As deep as any sane chain of inherited themes goes; a theme that inherits itself ends there.
constexpr int kMaxInheritDepth = 16;
// An index file is a few lines: more is not read.
constexpr size_t kMaxIndexLineBytes = 4096;
constexpr int kMaxIndexLines = 1024;

struct FileCloser
{
    void operator()(FILE* file) const { fclose(file); }
};
using ScopedFile = std::unique_ptr<FILE, FileCloser>;

bool isPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The library's search path, with a leading "~" as the user's home.
QList<QByteArray> searchPath()
{
    QList<QByteArray> directories;
    const char* path = XcursorLibraryPath();
    if (!path)
        return directories;
    const QByteArray home = qgetenv("HOME");
    for (QByteArray directory : QByteArray(path).split(':'))
    {
        if (directory.startsWith('~'))
        {
            if (home.isEmpty())
                continue;
            directory = home + directory.mid(1);
        }
        if (!directory.isEmpty())
            directories.append(directory);
    }
    return directories;
}

// Only a regular file. Anything else is not even opened (opening a FIFO wakes its writer); one
// that takes the file's place after the look is not waited for (O_NONBLOCK) and is turned away.
ScopedFile openRegularFile(const QByteArray& path)
{
    struct stat entry;
    if (::stat(path.constData(), &entry) != 0 || !S_ISREG(entry.st_mode))
        return nullptr;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        return nullptr;
    }
    FILE* file = ::fdopen(fd, "r");
    if (!file)
        ::close(fd);
    return ScopedFile(file);
}

// The themes that the "Inherits" line of an index file names, in order.
QList<QByteArray> inheritedThemes(const QByteArray& index_path)
{
    QList<QByteArray> themes;
    const ScopedFile file = openRegularFile(index_path);
    if (!file)
        return themes;
    char line[kMaxIndexLineBytes];
    for (int count = 0; count < kMaxIndexLines && fgets(line, sizeof(line), file.get()); ++count)
    {
        const QByteArray text = QByteArray(line).trimmed();
        const qsizetype equals = text.indexOf('=');
        if (equals < 0 || text.left(equals).trimmed() != "Inherits")
            continue;
        for (const QByteArray& part : text.mid(equals + 1).replace(';', ',').split(','))
        {
            const QByteArray theme = part.trimmed();
            if (!theme.isEmpty())
                themes.append(theme);
        }
        break;
    }
    return themes;
}

XcursorImage* scanTheme(const QByteArray& theme, const char* name, int size, int depth)
{
    if (depth > kMaxInheritDepth || !isPlainName(std::string_view(theme.constData(), theme.size())))
        return nullptr;
    QList<QByteArray> inherited;
    for (const QByteArray& directory : searchPath())
    {
        const QByteArray theme_directory = directory + '/' + theme;
        // The first cursor file found is the theme's, as the cursor library takes it.
        if (const ScopedFile file = openRegularFile(theme_directory + "/cursors/" + name))
            return XcursorFileLoadImage(file.get(), size);
        if (inherited.isEmpty())
            inherited = inheritedThemes(theme_directory + "/index.theme");
    }
    for (const QByteArray& parent : std::as_const(inherited))
    {
        if (XcursorImage* image = scanTheme(parent, name, size, depth + 1))
            return image;
    }
    return nullptr;
}

} // namespace

// static
XcursorImage* XCursorTheme::loadImage(const char* name, const char* theme, int size)
{
    if (!name || !isPlainName(name))
        return nullptr;
    XcursorImage* image = theme ? scanTheme(theme, name, size, 0) : nullptr;
    return image ? image : scanTheme("default", name, size, 0);
}

} // namespace host
