#include "bench/stop_signals.h"

namespace bench {

namespace {

volatile std::sig_atomic_t g_received = 0;

void onSignal(int signal_number)
{
    g_received = signal_number;
}

} // namespace

StopSignals::StopSignals()
{
    g_received = 0;
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // The event loop's wait returns on the signal anyway; other calls go on as if none came.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previous_term_);
    sigaction(SIGINT, &action, &previous_int_);
}

StopSignals::~StopSignals()
{
    sigaction(SIGTERM, &previous_term_, nullptr);
    sigaction(SIGINT, &previous_int_, nullptr);
}

bool StopSignals::received() const
{
    return g_received != 0;
}

int StopSignals::signalNumber() const
{
    return g_received;
}

} // namespace bench
