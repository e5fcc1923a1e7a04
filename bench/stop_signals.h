#ifndef BENCH_STOP_SIGNALS_H
#define BENCH_STOP_SIGNALS_H

#include <csignal>

namespace bench {

// While it lives, SIGTERM and SIGINT only note that the process is to stop, so that a benchmark
// serving for a console driven by hand ends as its time would end it: its loop looks at
// received(), returns, and the destructors take down the service, sshd and the temporary
// directories. The previous handlers come back at destruction. One at a time.
class StopSignals
{
public:
    StopSignals();
    ~StopSignals();

    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool received() const;
    // The signal that came, 0 before one did.
    int signalNumber() const;

private:
    struct sigaction previous_term_
    {
    };
    struct sigaction previous_int_
    {
    };
};

} // namespace bench

#endif // BENCH_STOP_SIGNALS_H
