// The legacy channel's frame reader, before and after authentication: the variable size prefix,
// service (keep-alive) messages, channel ids and sealed user frames, read from a socket as an older
// console sends them through a relay.
#include "fuzz/channel_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::runChannel(fuzz::Framing::LEGACY, data, size);
    return 0;
}
