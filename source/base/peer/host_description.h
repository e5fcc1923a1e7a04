#ifndef BASE_PEER_HOST_DESCRIPTION_H
#define BASE_PEER_HOST_DESCRIPTION_H

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/version_constants.h"

namespace base {

// What this host tells a peer about itself during the handshake. The texts are made acceptable to
// the peer's checks, so an odd os-release or host name does not make the host unreachable.
class HostDescription
{
public:
    static constexpr size_t kMaxNameSize = 64;

    static std::string osName();
    static std::string computerName();
    static std::string arch();
    static uint32_t cpuCores();

    // Drops the characters that are not printable, cuts the UTF-8 form to kMaxNameSize bytes on a
    // character boundary and trims surrounding white space; |fallback| when nothing is left.
    static std::string validName(const QString& name, std::string_view fallback);

    // Fills the version and the system description of a SessionChallenge or a SessionResponse.
    template <typename Message> static void fill(Message* message)
    {
        fillVersion(message->mutable_version());
        message->set_os_name(osName());
        message->set_computer_name(computerName());
        message->set_cpu_cores(cpuCores());
        message->set_arch(arch());
    }

    // The build number goes into the revision only where the peer expects it.
    template <typename Version> static void fillVersion(Version* version, bool with_build_number = true)
    {
        version->set_major(static_cast<uint32_t>(kCurrentVersion.majorVersion()));
        version->set_minor(static_cast<uint32_t>(kCurrentVersion.minorVersion()));
        version->set_patch(static_cast<uint32_t>(kCurrentVersion.microVersion()));
        if (with_build_number)
            version->set_revision(kBuildNumber);
    }

private:
    HostDescription() = delete;
};

} // namespace base

#endif // BASE_PEER_HOST_DESCRIPTION_H
