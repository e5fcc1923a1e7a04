#ifndef TESTING_CHILD_PROCESSES_H
#define TESTING_CHILD_PROCESSES_H

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

// The children of this process whose kernel name is |name| (empty: any), running or ended but not
// collected. None left means each has ended and been collected.
std::vector<pid_t> childProcesses(const std::string& name);

} // namespace testing_support

#endif // TESTING_CHILD_PROCESSES_H
