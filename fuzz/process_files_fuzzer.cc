// The /proc/<pid> files of another user's process, whose content that user chooses: read through
// a descriptor with a limit taken from the input, then split and searched as the session lookups do.
#include <fuzzer/FuzzedDataProvider.h>

#include <sys/mman.h>
#include <unistd.h>

#include "base/linux/process_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const size_t limit = provider.ConsumeIntegralInRange<size_t>(0, 4 * 4096 + 1);
    const std::string rest = provider.ConsumeRemainingBytesAsString();
    const QByteArray content(rest.data(), static_cast<qsizetype>(rest.size()));

    static const int fd = memfd_create("process_files_fuzzer", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 0) != 0 ||
        pwrite(fd, content.constData(), static_cast<size_t>(content.size()), 0) != content.size())
        fuzz::fail("the memory file cannot be written");
    const QByteArray read = base::ProcessFiles::readFile("/proc/self/fd/" + QByteArray::number(fd), limit);
    if (static_cast<size_t>(content.size()) <= limit ? read != content : !read.isEmpty())
        fuzz::fail("a file is not read whole within the limit, or not refused beyond it");

    const QList<QByteArray> items = base::ProcessFiles::splitAtNul(content);
    for (const char* prefix : { "DISPLAY=", "XAUTHORITY=", "DBUS_SESSION_BUS_ADDRESS=" })
    {
        if (base::ProcessFiles::environmentValue(items, prefix).contains('\0'))
            fuzz::fail("an environment value holds a NUL");
    }
    base::ProcessFiles::hasDisplay(items);

    const base::ProcessFiles::XServerArguments arguments = base::ProcessFiles::xServerArguments(items);
    if (!arguments.display.isEmpty() && (!arguments.display.startsWith(':') || arguments.display.size() < 2))
        fuzz::fail("an X display that is not :<number>");
    if (!arguments.authority.isNull() && !items.contains(arguments.authority))
        fuzz::fail("an authority file that is not an item of the command line");
    base::ProcessFiles::isDumpingCore(content);
    return 0;
}
