#include "host/service/service.h"

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_socket_directory.h"
#include "base/ipc/ipc_stale_sockets.h"
#include "base/logging/logging.h"
#include "base/logging/security_log_message.h"
#include "host/storage/database.h"
#include "host/storage/secure_directory.h"

namespace host {

const char Service::kName[] = "telvo-host-service";
const char Service::kDisplayName[] = "Telvo Host Service";
const char Service::kDescription[] = "Accepts incoming remote desktop connections to this computer.";

Service::Service(QObject* parent) : base::CoreService(kName, parent)
{
    LOG(INFO) << "Ctor";
}

Service::~Service()
{
    LOG(INFO) << "Dtor";
}

void Service::onStart()
{
    LOG(INFO) << "Service is started";

    if (!SecureDirectory::apply(Database::directoryPath()))
        LOG(ERROR) << "Unable to apply secure permissions on database directory";

    if (!SecureDirectory::apply(base::securityLogDirectory()))
        LOG(ERROR) << "Unable to apply secure permissions on security log directory";

    // Every worker's channel servers put their sockets here; its entries are theirs to check.
    QString socket_directory = QString::fromLatin1(base::IpcChannel::kNamePrefix);
    socket_directory.chop(1);
    if (!SecureDirectory::applyToDirectoryOnly(socket_directory, base::IpcSocketDirectory::kMode))
        LOG(ERROR) << "Unable to apply secure permissions on IPC socket directory";
    base::IpcStaleSockets::removeOfEndedProcesses();
}

void Service::onStop() {}

} // namespace host
