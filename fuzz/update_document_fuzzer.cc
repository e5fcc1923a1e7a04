// What an update server sends: the channel rules ("stable.json" and the others), a release's
// version manifest and the detached signature of each. The first byte chooses the document; the
// rest is its body, read by the update checker's own readers.
#include <QVersionNumber>

#include "base/crypto/signature.h"
#include "base/update/update_info.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    switch (data[0] % 3)
    {
        case 0:
        {
            base::UpdateInfo::targetVersion(body, "stable", QVersionNumber(2, 4, 1));
            break;
        }
        case 1:
        {
            const std::optional<base::UpdateInfo> info =
                base::UpdateInfo::fromManifest(body, "host", "linux", "x86_64", data[0] & 4 ? "deb" : "");
            if (info && info->valid &&
                (info->version.isNull() || info->url.size() < 10 || info->url.size() > 256 ||
                 info->sha256.size() != 64 || info->format.isEmpty()))
                fuzz::fail("a manifest's package that is valid without a version, URL, digest or format");
            break;
        }
        default:
        {
            const QByteArray signature = base::Signature::untagged(body);
            if (!signature.isEmpty())
                base::Signature::verify(QByteArray(32, 'k'), body, signature);
            break;
        }
    }
    return 0;
}
