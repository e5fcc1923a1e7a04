#ifndef TESTING_LOGIND_MOCK_H
#define TESTING_LOGIND_MOCK_H

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <string>

namespace testing_support {

// A private bus (dbus-daemon) with python3-dbusmock's logind template on it, standing for the
// system bus and systemd-logind. The mock records every method call.
class LogindMock
{
public:
    LogindMock();
    ~LogindMock();

    LogindMock(const LogindMock&) = delete;
    LogindMock& operator=(const LogindMock&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The address to give as DBUS_SYSTEM_BUS_ADDRESS.
    const QString& address() const { return address_; }

    // A method of the mock's control interface org.freedesktop.DBus.Mock on the manager object
    // (AddSeat, AddSession, AddMethod, ...); false when it returns an error.
    bool control(const QString& method, const QVariantList& arguments);
    // The manager methods called since the last look, as "Method arg ..." lines.
    QStringList takeCalls();

private:
    bool fail(const std::string& what);

    QTemporaryDir dir_;
    QProcess bus_;
    QProcess mock_;
    QString address_;
    qint64 log_offset_ = 0;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_LOGIND_MOCK_H
