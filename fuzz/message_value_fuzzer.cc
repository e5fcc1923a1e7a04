// The value readers of serialization.h over any bytes: a peer's version as the authenticators read
// it, and a screen size as the screen worker reads a console's resolution.
#include <QSize>
#include <QVersionNumber>

#include "base/version_constants.h"
#include "fuzz/fuzz_support.h"
#include "proto/desktop_screen.pb.h"
#include "proto/peer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    proto::peer::Version version_message;
    if (fuzz::parse(data, size, &version_message))
    {
        fuzz::print(version_message);
        const QVersionNumber version = base::parse(version_message);
        if (version.segmentCount() != 3)
            fuzz::fail("a version does not have three segments");
        if (version.majorVersion() != static_cast<int>(version_message.major()) ||
            version.minorVersion() != static_cast<int>(version_message.minor()) ||
            version.microVersion() != static_cast<int>(version_message.patch()))
            fuzz::fail("a version does not keep its numbers");
        // The service compares a console's version with its own and logs it.
        (void)(version < base::kCurrentVersion);
        fuzz::print(version);
    }

    proto::screen::Size size_message;
    if (fuzz::parse(data, size, &size_message))
    {
        const QSize screen_size = base::parse(size_message);
        if (screen_size.width() != size_message.width() || screen_size.height() != size_message.height())
            fuzz::fail("a size does not keep its numbers");
        fuzz::print(screen_size);
    }
    return 0;
}
