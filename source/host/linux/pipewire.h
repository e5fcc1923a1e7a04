#ifndef HOST_LINUX_PIPEWIRE_H
#define HOST_LINUX_PIPEWIRE_H

#include <pipewire/pipewire.h>

namespace host {

// libpipewire's functions, resolved at run time so that the agent runs where PipeWire is absent.
struct PipeWireApi
{
#define TELVO_PIPEWIRE_FUNCTION(name) decltype(&::name) name;
#include "host/linux/pipewire_functions.inc"
#undef TELVO_PIPEWIRE_FUNCTION
};

// The process-wide binding of "libpipewire-0.3.so.0". Not locked: loaded on the screen worker's
// thread before any PipeWire thread runs.
class PipeWire
{
public:
    // True once the library is loaded with every function; a failure is final for the process.
    static bool ensureLoaded();
    // Null while not loaded.
    static const PipeWireApi* api();

private:
    PipeWire() = delete;
};

} // namespace host

#endif // HOST_LINUX_PIPEWIRE_H
