#include "base/linux/late_binding_symbol_table.h"

#include <dlfcn.h>

#include "base/logging/logging.h"

namespace base {

namespace {

const char* loaderError()
{
    const char* error = dlerror();
    return error ? error : "No error";
}

bool loadSymbol(DllHandle handle, const char* name, void** symbol)
{
    *symbol = dlsym(handle, name);
    if (const char* error = dlerror())
    {
        LOG(ERROR) << "Error loading symbol" << name << ":" << error;
        return false;
    }
    if (!*symbol)
    {
        LOG(ERROR) << "Symbol" << name << "is NULL";
        return false;
    }
    return true;
}

} // namespace

DllHandle internalLoadDll(const char* path)
{
    DllHandle handle = dlopen(path, RTLD_NOW);
    if (!handle)
        LOG(ERROR) << "Can't load" << path << ":" << loaderError();
    return handle;
}

bool internalLoadSymbols(DllHandle handle, int count, const char* const* names, void** symbols)
{
    if (count <= 0)
        return true;

    // A pending error of an earlier call would be taken for a failure of the first lookup.
    dlerror();

    for (int i = 0; i < count; ++i)
    {
        if (!loadSymbol(handle, names[i], &symbols[i]))
            return false;
    }
    return true;
}

void internalUnloadDll(DllHandle handle)
{
    if (dlclose(handle) != 0)
        LOG(ERROR) << loaderError();
}

} // namespace base
