#ifndef BENCH_PIPED_PROCESS_H
#define BENCH_PIPED_PROCESS_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Runs the baseline program |args| (args[0] looked up in PATH) with its standard input on a pipe
// that |feed| writes to, and waits for its end. False when it cannot start, |feed| fails or the
// program fails; |cpu_seconds| is its user and system time.
bool runPiped(const std::vector<std::string>& args, const std::function<bool(int fd)>& feed,
              double* cpu_seconds);

// Writes all of |data| to |fd|, going on after interruptions.
bool writeAll(int fd, const char* data, size_t size);

} // namespace bench

#endif // BENCH_PIPED_PROCESS_H
