#ifndef BASE_PROCESS_SIGNAL_BYTE_WRITER_H
#define BASE_PROCESS_SIGNAL_BYTE_WRITER_H

namespace base {

// Turns signals into bytes, the signal's number each, written to one descriptor that a main loop
// reads. The handler touches nothing but that descriptor, so the kernel may call it on any thread
// at any moment.
//
// Under ThreadSanitizer it is installed past the checker's sigaction: the checker defers a handler
// until the thread next makes a call it intercepts, and now and then it never ran a deferred one,
// so a service under the checker that got SIGTERM while busy went on running.
class SignalByteWriter
{
public:
    // -1 turns the writing off: a signal that comes then is dropped. Set before install().
    static void setDescriptor(int fd);

    static bool install(int signal);

private:
    static void handler(int signal);
};

} // namespace base

#endif // BASE_PROCESS_SIGNAL_BYTE_WRITER_H
