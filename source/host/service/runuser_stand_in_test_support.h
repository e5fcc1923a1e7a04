#ifndef HOST_SERVICE_RUNUSER_STAND_IN_TEST_SUPPORT_H
#define HOST_SERVICE_RUNUSER_STAND_IN_TEST_SUPPORT_H

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace host {

// A "runuser" first on PATH, for this process while the object lives and for the children started
// with environment(), that records the arguments of every call, writes "launched" to its standard
// error and then runs |behaviour| (a shell line; none: it returns at once, as the launcher does
// once the user's service manager has taken the tray).
class RunuserStandIn
{
public:
    explicit RunuserStandIn(const QString& behaviour = QString());
    ~RunuserStandIn();

    RunuserStandIn(const RunuserStandIn&) = delete;
    RunuserStandIn& operator=(const RunuserStandIn&) = delete;

    QProcessEnvironment environment() const;

    // One line of arguments per call, oldest first.
    QStringList calls() const;
    // The arguments of the last call; empty before the first.
    QString arguments() const { return calls().value(calls().size() - 1); }

private:
    QTemporaryDir dir_;
    QByteArray old_path_;
};

} // namespace host

#endif // HOST_SERVICE_RUNUSER_STAND_IN_TEST_SUPPORT_H
