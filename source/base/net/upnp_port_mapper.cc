#include "base/net/upnp_port_mapper.h"

#include <QMetaObject>

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <optional>
#include <thread>

#include "base/logging/logging.h"
#include "base/net/net_utils.h"
#include "base/threading/race_annotations.h"
#include "base/threading/thread_start.h"

namespace base {

namespace {

constexpr int kDiscoverDelayMs = 2000;
constexpr unsigned char kDiscoverTtl = 2;
constexpr char kDescription[] = "Telvo Remote Desktop";
constexpr char kProtocol[] = "UDP";
constexpr char kLeaseDuration[] = "3600";

} // namespace

UpnpPortMapper::UpnpPortMapper(QObject* parent) : QObject(parent) {}

UpnpPortMapper::~UpnpPortMapper()
{
    Result finished;
    if (context_)
    {
        std::scoped_lock lock(context_->mutex);
        context_->owner = nullptr;
        finished = context_->result;
    }

    if (mapped_)
        removeDetached(control_url_, service_type_, external_port_);
    else if (finished.success)
        removeDetached(finished.control_url, finished.service_type, finished.external_port);
}

void UpnpPortMapper::addUdpMapping(unsigned short port)
{
    if (context_)
    {
        LOG(ERROR) << "UPnP mapping is already in progress";
        return;
    }
    context_ = std::make_shared<WorkerContext>();
    context_->owner = this;

    std::optional<std::thread> thread = tryStartThread("a UPnP mapping", [context = context_, port]() {
        const Result result = doMapping(port);
        {
            std::scoped_lock lock(context->mutex);
            context->result = result;
            if (context->owner)
            {
                QMetaObject::invokeMethod(context->owner, handOff([owner = context->owner, result]() {
                                              owner->onMappingFinished(result);
                                          }),
                                          Qt::QueuedConnection);
                return;
            }
        }
        // The mapper is gone and nobody else will remove what was just made.
        if (result.success)
            doRemoveMapping(result.control_url, result.service_type, result.external_port);
    });
    if (thread)
    {
        thread->detach();
        return;
    }
    // As a gateway that does not answer: the attempt goes on without the mapping.
    context_->owner = nullptr;
    QMetaObject::invokeMethod(
        this, [this]() { onMappingFinished(Result()); }, Qt::QueuedConnection);
}

// static
UpnpPortMapper::Result UpnpPortMapper::doMapping(unsigned short port)
{
    Result result;
    int error = 0;
    UPNPDev* devices = upnpDiscover(kDiscoverDelayMs, nullptr, nullptr, 0, 0, kDiscoverTtl, &error);
    if (!devices)
    {
        LOG(INFO) << "No UPnP devices discovered (error:" << error << ")";
        return result;
    }

    UPNPUrls urls {};
    IGDdatas data {};
    char lan_address[64] = {};
    const int igd = UPNP_GetValidIGD(devices, &urls, &data, lan_address, sizeof(lan_address));
    freeUPNPDevlist(devices);
    if (igd != 1)
    {
        LOG(INFO) << "No connected UPnP IGD found (code:" << igd << ")";
        if (igd != 0)
            FreeUPNPUrls(&urls);
        return result;
    }

    char external[40] = {};
    if (UPNP_GetExternalIPAddress(urls.controlURL, data.first.servicetype, external) != UPNPCOMMAND_SUCCESS)
    {
        LOG(WARNING) << "Unable to get external IP address from IGD";
        FreeUPNPUrls(&urls);
        return result;
    }
    const QString external_address =
        QString::fromLatin1(external, static_cast<qsizetype>(strnlen(external, 40)));
    if (NetUtils::isPrivateIpAddress(external_address))
    {
        LOG(INFO) << "IGD external address is private (double NAT/CGNAT), UPnP is useless";
        FreeUPNPUrls(&urls);
        return result;
    }

    const std::string port_text = std::to_string(port);
    const int added =
        UPNP_AddPortMapping(urls.controlURL, data.first.servicetype, port_text.c_str(), port_text.c_str(),
                            lan_address, kDescription, kProtocol, nullptr, kLeaseDuration);
    if (added != UPNPCOMMAND_SUCCESS)
    {
        LOG(WARNING) << "UPNP_AddPortMapping failed:" << strupnperror(added);
        FreeUPNPUrls(&urls);
        return result;
    }

    result.success = true;
    result.external_address = external_address;
    result.external_port = port;
    result.control_url = QByteArray(urls.controlURL);
    result.service_type = QByteArray(data.first.servicetype);
    FreeUPNPUrls(&urls);
    return result;
}

// static
void UpnpPortMapper::doRemoveMapping(const QByteArray& control_url, const QByteArray& service_type,
                                     unsigned short port)
{
    const std::string port_text = std::to_string(port);
    UPNP_DeletePortMapping(control_url.constData(), service_type.constData(), port_text.c_str(), kProtocol,
                           nullptr);
}

// static
void UpnpPortMapper::removeDetached(const QByteArray& control_url, const QByteArray& service_type,
                                    unsigned short port)
{
    // Without a thread the mapping stays until its lease runs out.
    if (std::optional<std::thread> thread =
            tryStartThread("the removal of a UPnP mapping", [control_url, service_type, port]() {
                doRemoveMapping(control_url, service_type, port);
            }))
        thread->detach();
}

void UpnpPortMapper::onMappingFinished(const Result& result)
{
    context_.reset();
    if (!result.success)
    {
        emit sig_failed();
        return;
    }
    mapped_ = true;
    external_port_ = result.external_port;
    control_url_ = result.control_url;
    service_type_ = result.service_type;
    LOG(INFO) << "UPnP mapping added:" << result.external_address << ":" << result.external_port;
    emit sig_ready(result.external_address, result.external_port);
}

} // namespace base
