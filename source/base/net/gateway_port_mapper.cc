#include "base/net/gateway_port_mapper.h"

#include "base/logging/logging.h"

namespace base {

GatewayPortMapper::GatewayPortMapper(QObject* parent) : QObject(parent) {}

void GatewayPortMapper::addUdpMapping(unsigned short port, unsigned int methods)
{
    if (pcp_mapper_ || upnp_mapper_)
    {
        LOG(ERROR) << "Port mapping is already in progress";
        return;
    }
    methods_ = methods;
    port_ = port;

    if ((methods & (PcpPortMapper::kMethodPcp | PcpPortMapper::kMethodNatPmp)) == 0)
    {
        tryUpnp();
        return;
    }

    pcp_mapper_ = new PcpPortMapper(this);
    connect(pcp_mapper_, &PcpPortMapper::sig_ready, this, &GatewayPortMapper::sig_ready);
    connect(pcp_mapper_, &PcpPortMapper::sig_failed, this, [this]() {
        if (pcp_mapper_)
            pcp_mapper_->deleteLater();
        pcp_mapper_.clear();
        tryUpnp();
    });
    pcp_mapper_->addUdpMapping(port, methods);
}

void GatewayPortMapper::tryUpnp()
{
    if ((methods_ & kMethodUpnp) == 0)
    {
        emit sig_failed();
        return;
    }
    upnp_mapper_ = new UpnpPortMapper(this);
    connect(upnp_mapper_, &UpnpPortMapper::sig_ready, this, &GatewayPortMapper::sig_ready);
    connect(upnp_mapper_, &UpnpPortMapper::sig_failed, this, &GatewayPortMapper::sig_failed);
    upnp_mapper_->addUdpMapping(port_);
}

} // namespace base
