#ifndef BENCH_MEDIAN_H
#define BENCH_MEDIAN_H

#include <vector>

namespace bench {

// The middle of |values| (the mean of the two middle ones for an even count); 0 for none. The
// benchmarks that run a contender and its baseline in turns compare their typical turns with it,
// which a turn held up by a busy machine does not move.
double median(std::vector<double> values);

} // namespace bench

#endif // BENCH_MEDIAN_H
