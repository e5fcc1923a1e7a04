// The host's side of the handshake fed any sequence of messages, in any order and content:
// ClientHello, SrpIdentify, SrpClientKeyExchange and SessionResponse as a console sends them, with
// SRP logins against a user list and, by a flag, anonymous access.
#include "fuzz/handshake_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::runServerAuthenticator(data, size);
    return 0;
}
