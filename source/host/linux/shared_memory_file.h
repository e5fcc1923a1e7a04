#ifndef HOST_LINUX_SHARED_MEMORY_FILE_H
#define HOST_LINUX_SHARED_MEMORY_FILE_H

#include <cstdint>
#include <memory>

namespace host {

// An anonymous memory file of a fixed size, mapped readable and writable, that another process
// (a compositor) fills through its descriptor. The file is sealed against shrinking, so the other
// side cannot take mapped pages away under a reader.
class SharedMemoryFile
{
public:
    // Null (with a log line naming the failed call) when the file cannot be made or mapped.
    static std::unique_ptr<SharedMemoryFile> create(const char* name, int64_t size);
    ~SharedMemoryFile();

    SharedMemoryFile(const SharedMemoryFile&) = delete;
    SharedMemoryFile& operator=(const SharedMemoryFile&) = delete;

    int fd() const { return fd_; }
    uint8_t* data() const { return data_; }
    int64_t size() const { return size_; }

    // The file still holds every mapped byte; reading a page past its end would end the process.
    bool isIntact() const;

private:
    SharedMemoryFile(int fd, uint8_t* data, int64_t size);

    const int fd_;
    uint8_t* const data_;
    const int64_t size_;
};

} // namespace host

#endif // HOST_LINUX_SHARED_MEMORY_FILE_H
