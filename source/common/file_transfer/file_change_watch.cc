#include "common/file_transfer/file_change_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace common {

FileChangeWatch::FileChangeWatch(int inotify) : inotify_(inotify) {}

FileChangeWatch::~FileChangeWatch()
{
    ::close(inotify_);
}

// static
std::unique_ptr<FileChangeWatch> FileChangeWatch::create(int fd)
{
    const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify < 0)
        return nullptr;
    // The descriptor's own entry leads to the open file itself, whatever became of its name since.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (::inotify_add_watch(inotify, path.c_str(), IN_MODIFY) < 0)
    {
        ::close(inotify);
        return nullptr;
    }
    return std::unique_ptr<FileChangeWatch>(new FileChangeWatch(inotify));
}

bool FileChangeWatch::changedSinceLastLook()
{
    alignas(inotify_event) char events[4096];
    bool changed = ended_;
    for (;;)
    {
        const ssize_t size = ::read(inotify_, events, sizeof(events));
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0)
        {
            // EAGAIN: nothing (more) queued. Any other failure cannot vouch for the content.
            return changed || size == 0 || errno != EAGAIN;
        }
        // Only the watch's own events and an overflow are queued: each is a change. A watch the
        // system took away (its file system unmounted) reports nothing any more.
        changed = true;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= size;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->mask & IN_IGNORED)
                ended_ = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace common
