#ifndef BASE_LINUX_LATE_BINDING_SYMBOL_TABLE_H
#define BASE_LINUX_LATE_BINDING_SYMBOL_TABLE_H

#include <array>
#include <cstddef>
#include <iterator>

namespace base {

using DllHandle = void*;

// Opens |path| with every symbol bound at once; null (and one ERROR line) on failure.
DllHandle internalLoadDll(const char* path);
// Fills symbols[0..count) with the addresses of names[0..count), stopping at the first that is missing.
bool internalLoadSymbols(DllHandle handle, int count, const char* const* names, void** symbols);
void internalUnloadDll(DllHandle handle);

// The functions of one library looked up at run time, so that a machine without the library still
// runs and only the feature that needs it is missing. |Library| provides kDllName (a plain file
// name, so the loader's search path applies) and kSymbolNames; symbol(i) belongs to name i.
//
// Not locked: the owner loads it on one thread before other threads use it; once loaded it is only
// read.
template <typename Library> class LateBoundSymbolTable
{
public:
    static constexpr size_t kSymbolCount = std::size(Library::kSymbolNames);

    LateBoundSymbolTable() = default;
    ~LateBoundSymbolTable() { unload(); }

    LateBoundSymbolTable(const LateBoundSymbolTable&) = delete;
    LateBoundSymbolTable& operator=(const LateBoundSymbolTable&) = delete;

    bool isLoaded() const { return handle_ != nullptr; }

    bool load()
    {
        if (isLoaded())
            return true;
        // A library that lacks a symbol does not get better by opening it again.
        if (undefined_symbols_)
            return false;

        handle_ = internalLoadDll(Library::kDllName);
        if (!handle_)
            return false;

        if (internalLoadSymbols(handle_, static_cast<int>(kSymbolCount), Library::kSymbolNames,
                                symbols_.data()))
        {
            return true;
        }

        undefined_symbols_ = true;
        unload();
        return false;
    }

    void unload()
    {
        if (!isLoaded())
            return;
        internalUnloadDll(handle_);
        handle_ = nullptr;
        symbols_.fill(nullptr);
    }

    void* symbol(size_t index) const { return symbols_[index]; }

private:
    DllHandle handle_ = nullptr;
    bool undefined_symbols_ = false;
    std::array<void*, kSymbolCount> symbols_ {};
};

} // namespace base

#endif // BASE_LINUX_LATE_BINDING_SYMBOL_TABLE_H
