#ifndef BASE_UPDATE_PACKAGE_MANAGER_STAND_INS_TEST_SUPPORT_H
#define BASE_UPDATE_PACKAGE_MANAGER_STAND_INS_TEST_SUPPORT_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace base::update_test {

// A real Debian package of |name| and |version| with nothing but its control file, as the update
// server would offer it; empty when dpkg-deb fails.
QByteArray debPackage(const QString& name, const QString& version);

// apt-get and systemd-run replaced by the recording stand-ins of testing/stand_ins: while the
// object lives, PATH is their directory alone (with the few tools the stand-ins and dpkg-deb use),
// so that a program missing there is missing for the code under test. systemd-run --wait runs the
// command to its end and passes its exit code on.
class PackageManagerStandIns
{
public:
    PackageManagerStandIns();
    ~PackageManagerStandIns();

    PackageManagerStandIns(const PackageManagerStandIns&) = delete;
    PackageManagerStandIns& operator=(const PackageManagerStandIns&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    QString programPath(const QString& name) const { return dir_.filePath("bin/" + name); }
    // Puts a recording stand-in under |name| (dnf, say) on the path.
    bool add(const QString& name);
    bool remove(const QString& name);
    // Puts an "rpm" on the path that prints |output| for every query.
    bool addRpm(const QByteArray& output);

    // Makes every later "<name> <verb> ..." call exit with |exit_code|; 0 takes that back.
    bool fail(const QString& name, const QString& verb, int exit_code);

    // The calls since the previous look, one "name|arg|arg" line each, joined by line feeds.
    std::string takeCalls();
    QStringList takeCallList();

private:
    bool link(const QString& target, const QString& name);

    QTemporaryDir dir_;
    QByteArray old_path_;
    std::string error_;
    // How far the calls file has been taken: a stand-in started in the background may append
    // while the file is read, so the file is never cut.
    qint64 calls_taken_ = 0;
};

} // namespace base::update_test

#endif // BASE_UPDATE_PACKAGE_MANAGER_STAND_INS_TEST_SUPPORT_H
