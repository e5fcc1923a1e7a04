#ifndef HOST_HOST_MAIN_H
#define HOST_HOST_MAIN_H

namespace host {

// Starts logging, runs the role that the command line names and stops logging last.
int hostMain(int argc, char* argv[]);

} // namespace host

#endif // HOST_HOST_MAIN_H
