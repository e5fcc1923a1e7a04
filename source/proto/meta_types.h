#ifndef PROTO_META_TYPES_H
#define PROTO_META_TYPES_H

namespace proto {

// Every package's messages and enums under their qualified names, for queued signals and
// variants. Called once by the process's start-up; a registration in a static initialiser would
// be dropped by the linker with any object file of the static library that nothing else names.
void registerMetaTypes();

} // namespace proto

#endif // PROTO_META_TYPES_H
