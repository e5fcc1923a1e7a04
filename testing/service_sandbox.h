#ifndef TESTING_SERVICE_SANDBOX_H
#define TESTING_SERVICE_SANDBOX_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace testing_support {

// A private mount namespace for the calling thread and the children it starts, in which the
// service's fixed directories are the test's: /etc is an overlay whose changes land in a temporary
// directory, and /var/log and /run are empty tmpfs mounts. Nothing the service writes reaches the
// machine. Needs root; ready() tells.
class ServiceSandbox
{
public:
    ServiceSandbox();
    ~ServiceSandbox();

    ServiceSandbox(const ServiceSandbox&) = delete;
    ServiceSandbox& operator=(const ServiceSandbox&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // A scratch directory outside the sandboxed paths.
    QString scratchPath(const QString& name) const { return scratch_.filePath(name); }

    // Binds |source| over the existing |target| (a file or a directory) for the sandbox's lifetime.
    bool bind(const QString& source, const QString& target);
    // Takes back the last bind over |target|, so the file below shows again; a program running from
    // the bound file goes on running.
    bool unbind(const QString& target);
    // Binds |source| over |target| and makes the bind read-only.
    bool bindReadOnly(const QString& source, const QString& target);

private:
    bool setUp();
    bool fail(const std::string& what);
    bool mountAt(const char* source, const QString& target, const char* type, unsigned long flags,
                 const char* data);

    QTemporaryDir scratch_;
    std::string error_;
    QStringList mounts_;
};

} // namespace testing_support

#endif // TESTING_SERVICE_SANDBOX_H
