#include "host/linux/shared_memory_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/logging/logging.h"

namespace host {

// static
std::unique_ptr<SharedMemoryFile> SharedMemoryFile::create(const char* name, int64_t size)
{
    if (size <= 0)
    {
        LOG(ERROR) << "Invalid shared memory size:" << size;
        return nullptr;
    }

    const int fd = memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
    {
        PLOG(ERROR) << "memfd_create failed";
        return nullptr;
    }
    if (ftruncate(fd, size) != 0)
    {
        PLOG(ERROR) << "ftruncate failed";
        close(fd);
        return nullptr;
    }
    if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_SEAL) != 0)
    {
        PLOG(ERROR) << "Sealing the shared memory failed";
        close(fd);
        return nullptr;
    }
    void* data = mmap(nullptr, static_cast<size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED)
    {
        PLOG(ERROR) << "mmap failed";
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<SharedMemoryFile>(new SharedMemoryFile(fd, static_cast<uint8_t*>(data), size));
}

SharedMemoryFile::SharedMemoryFile(int fd, uint8_t* data, int64_t size) : fd_(fd), data_(data), size_(size) {}

SharedMemoryFile::~SharedMemoryFile()
{
    munmap(data_, static_cast<size_t>(size_));
    close(fd_);
}

bool SharedMemoryFile::isIntact() const
{
    struct stat status;
    return fstat(fd_, &status) == 0 && status.st_size >= size_;
}

} // namespace host
