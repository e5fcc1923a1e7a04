// Qt starts a child process with clone(CLONE_VM | CLONE_VFORK): until it executes its program the
// child runs in its parent's memory, on the thread state of the parent's thread that started it.
// ThreadSanitizer's clone interceptor does a forked child's bookkeeping in every child, and in this
// one that bookkeeping lands in the parent: from then on the starting thread's accesses and
// synchronisation are ignored (so another thread's access to what it wrote before is reported as a
// race), the bookkeeping of parent and child works on the same state (tests hung at their start)
// and the next new thread ends the process ("starting new threads after multi-threaded fork"). Such
// a child has no memory of its own to account for, so its clone goes straight to the C library;
// every other clone keeps the interceptor. Only ThreadSanitizer builds have this file's code; their
// link options make every program take it and let Qt's libraries find this clone before the
// checker's.

#include "base/threading/race_annotations.h"

#if defined(TELVO_THREAD_SANITIZER)

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

CloneFunction libraryClone(void* library)
{
    return reinterpret_cast<CloneFunction>(dlsym(library, "clone"));
}

} // namespace

extern "C" {

// Named by the link options of ThreadSanitizer builds, so that programs take this file from the
// base library's archive.
[[gnu::used]] int telvo_vfork_clone_under_tsan = 0;

int clone(int (*function)(void*), void* stack, int flags, void* argument, ...)
{
    // glibc reads these only for the flags that ask for them, as the call below passes them on.
    va_list rest;
    va_start(rest, argument);
    pid_t* parent_tid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* child_tid = va_arg(rest, pid_t*);
    va_end(rest);

    static const CloneFunction checked = libraryClone(RTLD_NEXT);
    static const CloneFunction unchecked = libraryClone(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD));
    const bool shares_parent = (flags & CLONE_VM) != 0 && (flags & CLONE_VFORK) != 0;
    const CloneFunction target = shares_parent && unchecked ? unchecked : checked;
    return target(function, stack, flags, argument, parent_tid, tls, child_tid);
}

} // extern "C"

#endif
