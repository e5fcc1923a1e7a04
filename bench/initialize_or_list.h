#ifndef BENCH_INITIALIZE_OR_LIST_H
#define BENCH_INITIALIZE_OR_LIST_H

namespace bench {

// Initializes Google Benchmark from the command line. When that asks only for the list of
// benchmarks (--benchmark_list_tests), prints it and returns true, so that a benchmark that starts
// a service, an sshd or network namespaces for its runs can list them without that set-up.
bool initializeOrList(int* argc, char** argv);

} // namespace bench

#endif // BENCH_INITIALIZE_OR_LIST_H
