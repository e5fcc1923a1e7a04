#include "testing/user_process.h"

#include <grp.h>
#include <unistd.h>

#include "testing/child_process.h"

namespace testing_support {

UserProcess::UserProcess(uint32_t uid, const QStringList& arguments,
                         const std::map<QString, QString>& environment, const QString& comm)
{
    QProcessEnvironment process_environment;
    for (const auto& [name, value] : environment)
        process_environment.insert(name, value);
    process_.setProcessEnvironment(process_environment);

    QStringList all_arguments = arguments;
    if (!comm.isEmpty())
        all_arguments << "--comm" << comm;

    process_.setChildProcessModifier([uid] {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(126);
    });
    process_.start(QString::fromStdString(childProgramPath("session_process_stub")), all_arguments);
    ready_ = process_.waitForReadyRead(30000) && process_.readAll().startsWith("ready");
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
