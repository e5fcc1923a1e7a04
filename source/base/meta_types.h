#ifndef BASE_META_TYPES_H
#define BASE_META_TYPES_H

namespace base {

// Registers the types that queued signals of the channels, the authenticators and the secure
// containers carry. Called once at process start: a registration left to a static initializer
// goes when the linker drops its otherwise unused object file. Calling it again does no harm.
void registerMetaTypes();

} // namespace base

#endif // BASE_META_TYPES_H
