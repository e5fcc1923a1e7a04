// A console's control message, as it arrives on channel 254: parsed as ClientToHost and printed
// for the log. The console connection that dispatches it is not written yet; until then this
// target covers the parse and the printers.
#include "fuzz/fuzz_support.h"
#include "proto/peer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    proto::peer::ClientToHost message;
    if (!fuzz::parse(data, size, &message))
        return 0;
    fuzz::print(message);
    return 0;
}
