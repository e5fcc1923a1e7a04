// A datagram from the STUN service, parsed as StunToPeer. The STUN peer that checks the reply is
// not written yet; until then this target covers the parse.
#include "fuzz/fuzz_support.h"
#include "proto/stun.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    proto::stun::StunToPeer message;
    fuzz::parse(data, size, &message);
    return 0;
}
