#ifndef HOST_SERVICE_SERVICE_COMMANDS_H
#define HOST_SERVICE_SERVICE_COMMANDS_H

class QTextStream;

namespace host {

// The roles that install, remove, start and stop the service's unit. Each command writes one
// sentence per action to |out| and returns 0 on success, 1 on failure.
int installService(QTextStream& out);
int removeService(QTextStream& out);
int startService(QTextStream& out);
int stopService(QTextStream& out);

// Runs |command| inside a plain application object with the standard output as its stream;
// returns the command's result.
int runServiceCommand(int& argc, char** argv, int (*command)(QTextStream&));

} // namespace host

#endif // HOST_SERVICE_SERVICE_COMMANDS_H
