#ifndef COMMON_FILE_TRANSFER_FILE_CHANGE_WATCH_H
#define COMMON_FILE_TRANSFER_FILE_CHANGE_WATCH_H

#include <memory>

namespace common {

// Tells whether the content of an open file was changed (written, truncated, grown) through any of
// its names since the last look, by anyone. Changes made through a shared mapping are not seen.
class FileChangeWatch final
{
public:
    ~FileChangeWatch();

    // Watches the file open as |fd|; nothing when the system cannot watch it (no inotify instance
    // left for the user, say).
    static std::unique_ptr<FileChangeWatch> create(int fd);

    // True when the content may have changed since the last call (or since the watch began).
    bool changedSinceLastLook();

    FileChangeWatch(const FileChangeWatch&) = delete;
    FileChangeWatch& operator=(const FileChangeWatch&) = delete;

private:
    explicit FileChangeWatch(int inotify);

    int inotify_;
    bool ended_ = false;
};

} // namespace common

#endif // COMMON_FILE_TRANSFER_FILE_CHANGE_WATCH_H
