#ifndef TESTING_USER_PROCESS_H
#define TESTING_USER_PROCESS_H

#include <QProcess>
#include <QStringList>

#include <cstdint>
#include <map>

namespace testing_support {

// A running program under the ids of a user, with exactly the given environment; ready once it
// has written its first output. Killed when the object goes.
class UserProcess
{
public:
    // A session_process_stub; |comm| is the kernel name it takes (empty keeps the program's).
    UserProcess(uint32_t uid, const QStringList& arguments, const std::map<QString, QString>& environment,
                const QString& comm = QString());
    UserProcess(uint32_t uid, const QString& program, const QStringList& arguments,
                const std::map<QString, QString>& environment);
    ~UserProcess();

    bool ready() const { return ready_; }
    qint64 pid() const { return process_.processId(); }
    // Waits until the process has ended (killed by someone else).
    bool waitForEnd();
    // The first output.
    const QByteArray& output() const { return output_; }

private:
    QProcess process_;
    QByteArray output_;
    bool ready_ = false;
};

} // namespace testing_support

#endif // TESTING_USER_PROCESS_H
