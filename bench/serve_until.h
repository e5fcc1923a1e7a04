#ifndef BENCH_SERVE_UNTIL_H
#define BENCH_SERVE_UNTIL_H

#include <chrono>
#include <functional>

namespace bench {

// Serves the calling thread's loop until |condition| holds, false when |timeout| passes first.
// Unlike the tests' wait it never sleeps between looks, so a console reads as soon as something
// comes and a measurement does not count the pauses.
bool serveUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

} // namespace bench

#endif // BENCH_SERVE_UNTIL_H
