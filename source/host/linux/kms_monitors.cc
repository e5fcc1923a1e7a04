#include "host/linux/kms_monitors.h"

#include "host/linux/libdrm.h"

namespace host {

namespace {

bool isLit(const drmModeCrtc& crtc)
{
    return crtc.mode_valid && crtc.buffer_id != 0;
}

} // namespace

// static
int KmsMonitors::activeCrtcCount(int fd)
{
    DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(fd);
    if (!resources)
        return 0;
    int count = 0;
    for (int i = 0; i < resources->count_crtcs; ++i)
    {
        DrmRecord<drmModeCrtc> crtc = LibDrm::modeGetCrtc(fd, resources->crtcs[i]);
        if (crtc && isLit(*crtc))
            ++count;
    }
    return count;
}

// static
uint32_t KmsMonitors::litFramebufferId(int fd, uint32_t wanted_crtc, uint32_t* crtc_id, int* lit_count)
{
    *crtc_id = 0;
    *lit_count = 0;
    DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(fd);
    if (!resources || resources->count_crtcs <= 0)
        return 0;

    uint32_t chosen_crtc = 0;
    uint32_t chosen_fb = 0;
    bool wanted_found = false;
    for (int i = 0; i < resources->count_crtcs; ++i)
    {
        DrmRecord<drmModeCrtc> crtc = LibDrm::modeGetCrtc(fd, resources->crtcs[i]);
        if (!crtc || !isLit(*crtc))
            continue;
        ++*lit_count;
        if (wanted_found)
            continue;
        if (chosen_fb == 0 || (wanted_crtc != 0 && crtc->crtc_id == wanted_crtc))
        {
            chosen_crtc = crtc->crtc_id;
            chosen_fb = crtc->buffer_id;
            wanted_found = wanted_crtc != 0 && crtc->crtc_id == wanted_crtc;
        }
    }
    *crtc_id = chosen_crtc;
    return chosen_fb;
}

// static
QList<KmsMonitors::Monitor> KmsMonitors::activeMonitors(int fd)
{
    QList<Monitor> monitors;
    DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(fd);
    if (!resources)
        return monitors;
    for (int i = 0; i < resources->count_crtcs; ++i)
    {
        DrmRecord<drmModeCrtc> crtc = LibDrm::modeGetCrtc(fd, resources->crtcs[i]);
        if (!crtc || !isLit(*crtc))
            continue;
        monitors.append(Monitor { crtc->crtc_id, crtc->buffer_id, static_cast<int>(crtc->width),
                                  static_cast<int>(crtc->height),
                                  connectorNameForCrtc(fd, resources.get(), crtc->crtc_id) });
    }
    return monitors;
}

// static
QString KmsMonitors::connectorNameForCrtc(int fd, const drmModeRes* resources, uint32_t crtc_id)
{
    if (crtc_id == 0 || !resources)
        return QString();
    for (int i = 0; i < resources->count_connectors; ++i)
    {
        DrmRecord<drmModeConnector> connector = LibDrm::modeGetConnectorCurrent(fd, resources->connectors[i]);
        if (!connector || connector->encoder_id == 0)
            continue;
        DrmRecord<drmModeEncoder> encoder = LibDrm::modeGetEncoder(fd, connector->encoder_id);
        if (encoder && encoder->crtc_id == crtc_id)
            return connectorName(*connector);
    }
    return QString();
}

// static
QString KmsMonitors::connectorName(const drmModeConnector& connector)
{
    return QString("%1-%2").arg(connectorTypeName(connector.connector_type)).arg(connector.connector_type_id);
}

// static
QString KmsMonitors::connectorTypeName(uint32_t type)
{
    // The kernel's connector type numbers.
    static const char* const kNames[] = { "Unknown",   "VGA",  "DVI-I",     "DVI-D",   "DVI-A", "Composite",
                                          "SVIDEO",    "LVDS", "Component", "DIN",     "DP",    "HDMI-A",
                                          "HDMI-B",    "TV",   "eDP",       "Virtual", "DSI",   "DPI",
                                          "Writeback", "SPI",  "USB" };
    return type < std::size(kNames) ? kNames[type] : "Unknown";
}

} // namespace host
