// The host's client side of the handshake, as the router link runs it, fed any sequence of server
// messages: ServerHello, SrpServerKeyExchange and SessionChallenge.
#include "fuzz/handshake_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::runClientAuthenticator(data, size);
    return 0;
}
