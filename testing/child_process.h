#ifndef TESTING_CHILD_PROCESS_H
#define TESTING_CHILD_PROCESS_H

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// What a finished child left behind.
struct ChildResult
{
    bool exited = false; // Ended by exit(); otherwise by |term_signal|.
    int exit_code = -1;
    int term_signal = 0;
    std::string standard_output;
    std::string standard_error;
};

// Runs |program| with |args| in a child process with the test's environment changed by |set| and
// |unset|, collects both output streams and waits for the end (killing the child after
// |timeout_seconds|).
struct ChildOptions
{
    std::map<std::string, std::string> set;
    std::vector<std::string> unset;
    int timeout_seconds = 60;
};

ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
                     const ChildOptions& options = ChildOptions());

// Paths of programs built by this project.
std::string childProgramPath(const std::string& name);
std::string hostExecutablePath();
// A file of the testing/ source folder (stand-in scripts and mocks).
std::string testingSourcePath(const std::string& relative_path);
// The folder of the stand-in "libsystemd.so.0" that lacks one entry point.
std::string stubLibsystemdDir();

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

} // namespace testing_support

#endif // TESTING_CHILD_PROCESS_H
