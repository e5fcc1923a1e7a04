#ifndef TESTING_TASK_LIMIT_H
#define TESTING_TASK_LIMIT_H

#include <QString>

#include <sys/types.h>

#include <string>

namespace testing_support {

// Puts process |pid| (every thread of it) in a control group of its own under the kernel's pids
// controller, which may hold only the tasks it has now and |room| more: the rule a unit's TasksMax
// sets, and what a machine whose process table a local account has filled does to every process.
// A thread or child more than that is refused with EAGAIN; the children it starts are held in the
// group too. Undone on destruction. Needs root and a pids controller; ready() tells.
class TaskLimit
{
public:
    TaskLimit(pid_t pid, int room);
    ~TaskLimit();

    TaskLimit(const TaskLimit&) = delete;
    TaskLimit& operator=(const TaskLimit&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // How many times a task was refused so far.
    int refusals() const;

private:
    bool fail(const std::string& what);

    QString root_;
    QString group_;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_TASK_LIMIT_H
