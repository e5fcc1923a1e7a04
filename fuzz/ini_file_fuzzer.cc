// The INI reader over any file content, read from a file as the service controller reads a unit
// file. A document that was read whole must be written in a form that reads back to the same
// document.
#include <QBuffer>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include "base/ini_file.h"
#include "fuzz/fuzz_support.h"

namespace {

// A file of its own in memory, named by its descriptor.
class MemoryFile
{
public:
    explicit MemoryFile(const QByteArray& content) : fd_(memfd_create("ini", MFD_CLOEXEC))
    {
        if (fd_ < 0 || write(fd_, content.constData(), static_cast<size_t>(content.size())) != content.size())
            fuzz::fail("cannot make a file in memory");
    }
    ~MemoryFile() { close(fd_); }

    QString path() const { return QString("/proc/self/fd/%1").arg(fd_); }

private:
    const int fd_;
};

QByteArray generated(const base::IniFile& ini)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!ini.generate(&buffer))
        fuzz::fail("a document cannot be written");
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MemoryFile file(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const base::IniFile ini(file.path(), QFileDevice::Permissions());
    if (ini.readFailed())
        return 0;

    const QByteArray written = generated(ini);
    const MemoryFile rewritten(written);
    const base::IniFile again(rewritten.path(), QFileDevice::Permissions());
    if (again.readFailed())
        fuzz::fail("a written document does not read back");
    if (generated(again) != written)
        fuzz::fail("a written document reads back as another document");
    return 0;
}
