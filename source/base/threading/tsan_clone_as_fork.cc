// Built into every program of a ThreadSanitizer build, and only there.
//
// Qt starts a child with clone(CLONE_VM | CLONE_VFORK): the child runs in the parent's memory until
// it execs. The checker's clone interceptor treats that child as a forked one and, when the parent
// has threads, marks the state it shares with the parent as "after a multi-threaded fork": from
// then on the thread that started the child ignores its own memory accesses and synchronization,
// reports nothing, and the next thread the process starts ends it. A process that starts a child
// while it has threads would be checked no further.
//
// Here such a clone becomes a copy-on-write one, as the checker already does for vfork(): the child
// changes only its own copy of the checker's state, and the parent is checked on. CLONE_VFORK stays,
// so the parent still waits until the child has exec'd or exited.

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

CloneFunction nextClone()
{
    static const CloneFunction next = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
    return next;
}

} // namespace

extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    pid_t* parent_tid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* child_tid = va_arg(rest, pid_t*);
    va_end(rest);

    if ((flags & CLONE_VM) && (flags & CLONE_VFORK) && !(flags & CLONE_THREAD))
        flags &= ~CLONE_VM;
    return nextClone()(function, stack, flags, argument, parent_tid, tls, child_tid);
}
