#include "host/linux/pipewire.h"

#include <dlfcn.h>

#include "base/logging/logging.h"

namespace host {

namespace {

void* g_handle = nullptr;
bool g_load_failed = false;
PipeWireApi g_api {};

template <typename Function> bool resolve(void* handle, const char* name, Function* function)
{
    *function = reinterpret_cast<Function>(dlsym(handle, name));
    if (*function)
        return true;
    LOG(ERROR) << "Unable to resolve pipewire symbol:" << name;
    return false;
}

} // namespace

// static
bool PipeWire::ensureLoaded()
{
    if (g_handle)
        return true;
    if (g_load_failed)
        return false;

    void* handle = dlopen("libpipewire-0.3.so.0", RTLD_LAZY);
    if (!handle)
    {
        LOG(ERROR) << "Unable to load libpipewire-0.3.so.0:" << dlerror();
        g_load_failed = true;
        return false;
    }

    // Every missing name is reported, not only the first.
    bool complete = true;
#define TELVO_PIPEWIRE_FUNCTION(name) complete = resolve(handle, #name, &g_api.name) && complete;
#include "host/linux/pipewire_functions.inc"
#undef TELVO_PIPEWIRE_FUNCTION

    if (!complete)
    {
        dlclose(handle);
        g_api = PipeWireApi {};
        g_load_failed = true;
        return false;
    }
    g_handle = handle;
    return true;
}

// static
const PipeWireApi* PipeWire::api()
{
    return g_handle ? &g_api : nullptr;
}

} // namespace host
