#ifndef HOST_HOST_COMMAND_LINE_H
#define HOST_HOST_COMMAND_LINE_H

#include <QString>

namespace host {

// Checks the command line against every option of every role before any role, logging or display
// is started, so that help and mistakes are answered on any machine.
class HostCommandLine
{
public:
    enum class Verdict
    {
        RUN,           // Start the role.
        HELP,          // Print usage() to the standard output and exit with 0.
        UNKNOWN_OPTION // An unknown option or a word no role takes: print error() and usage() to the
                       // standard error and exit with 2.
    };

    HostCommandLine(int argc, char* argv[]);

    Verdict verdict() const { return verdict_; }
    const QString& error() const { return error_; }
    // The value of "-display", empty without one.
    const QString& display() const { return display_; }

    // One line for every role and every option.
    static QString usage();

private:
    Verdict verdict_ = Verdict::RUN;
    QString error_;
    QString display_;
};

} // namespace host

#endif // HOST_HOST_COMMAND_LINE_H
