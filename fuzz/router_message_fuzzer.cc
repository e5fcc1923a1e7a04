// A router's message to the host, as the router link receives it on channel 0: parsed as
// RouterToHost. The schema file of the envelope has no printers; the relay credentials of an offer
// have. The router link that dispatches it is not written yet; until then this target covers the
// parse and the printers.
#include "fuzz/fuzz_support.h"
#include "proto/router.h"
#include "proto/router_host.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    proto::router::RouterToHost message;
    if (!fuzz::parse(data, size, &message))
        return 0;
    if (message.has_connection_offer() && message.connection_offer().has_relay())
        fuzz::print(message.connection_offer().relay());
    return 0;
}
