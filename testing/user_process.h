#ifndef TESTING_USER_PROCESS_H
#define TESTING_USER_PROCESS_H

#include <QProcess>
#include <QStringList>

#include <cstdint>
#include <map>

namespace testing_support {

// A running session_process_stub under the ids of a user, with exactly the given environment;
// killed when the object goes.
class UserProcess
{
public:
    // |comm| is the kernel name the process takes; empty keeps the program's.
    UserProcess(uint32_t uid, const QStringList& arguments, const std::map<QString, QString>& environment,
                const QString& comm = QString());
    ~UserProcess();

    bool ready() const { return ready_; }
    qint64 pid() const { return process_.processId(); }
    // Waits until the process has ended (killed by someone else).
    bool waitForEnd();

private:
    QProcess process_;
    bool ready_ = false;
};

} // namespace testing_support

#endif // TESTING_USER_PROCESS_H
