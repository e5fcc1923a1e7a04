#include "testing/user_process.h"

#include <grp.h>
#include <unistd.h>

#include "testing/child_process.h"

namespace testing_support {

UserProcess::UserProcess(uint32_t uid, const QStringList& arguments,
                         const std::map<QString, QString>& environment, const QString& comm)
    : UserProcess(uid, QString::fromStdString(childProgramPath("session_process_stub")),
                  comm.isEmpty() ? arguments : arguments + QStringList { "--comm", comm }, environment)
{
}

UserProcess::UserProcess(uint32_t uid, const QString& program, const QStringList& arguments,
                         const std::map<QString, QString>& environment)
{
    QProcessEnvironment process_environment;
    for (const auto& [name, value] : environment)
        process_environment.insert(name, value);
    process_.setProcessEnvironment(process_environment);

    process_.setChildProcessModifier([uid] {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(126);
    });
    process_.start(program, arguments);
    if (process_.waitForReadyRead(30000))
        output_ = process_.readAll();
    ready_ = !output_.isEmpty();
}

UserProcess::~UserProcess()
{
    if (process_.state() != QProcess::NotRunning)
    {
        process_.kill();
        process_.waitForFinished(30000);
    }
}

bool UserProcess::waitForEnd()
{
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(30000);
}

} // namespace testing_support
