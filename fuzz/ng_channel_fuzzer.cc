// The NG channel's frame reader, before and after authentication: headers, size limits, sealed and
// plain bodies, keep-alive frames and user data, read from a socket as a console sends them.
#include "fuzz/channel_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::runChannel(fuzz::Framing::NG, data, size);
    return 0;
}
