#include "bench/initialize_or_list.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace bench {

namespace {

bool listOnly(int argc, char** argv)
{
    constexpr std::string_view kFlag = "--benchmark_list_tests";
    bool list = false;
    // As Google Benchmark reads a boolean flag: the last one given wins, and a bare flag or
    // an empty value is true.
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument(argv[i]);
        if (argument == kFlag)
        {
            list = true;
            continue;
        }
        if (argument.size() <= kFlag.size() || argument.substr(0, kFlag.size()) != kFlag ||
            argument[kFlag.size()] != '=')
            continue;
        std::string value(argument.substr(kFlag.size() + 1));
        std::transform(value.begin(), value.end(), value.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        list = !(value == "0" || value == "f" || value == "false" || value == "n" || value == "no" ||
                 value == "off");
    }
    return list;
}

} // namespace

bool initializeOrList(int* argc, char** argv)
{
    // Read first: Initialize takes the flag off the command line.
    const bool list_only = listOnly(*argc, argv);
    benchmark::Initialize(argc, argv);
    if (list_only)
        benchmark::RunSpecifiedBenchmarks();
    return list_only;
}

} // namespace bench
