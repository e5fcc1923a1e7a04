#ifndef HOST_LINUX_KMS_MONITORS_H
#define HOST_LINUX_KMS_MONITORS_H

#include <QList>
#include <QString>

#include <xf86drmMode.h>

#include <cstdint>

namespace host {

// What a DRM card scans out: its lit CRTCs (a valid mode and a framebuffer) and the names of the
// connectors that show them, spelled as compositors name their outputs ("HDMI-A-1").
class KmsMonitors
{
public:
    struct Monitor
    {
        uint32_t crtc_id = 0;
        uint32_t fb_id = 0;
        int width = 0;
        int height = 0;
        // Empty when no connector drives the CRTC.
        QString name;
    };

    // 0 when the card's resources cannot be read.
    static int activeCrtcCount(int fd);
    // The framebuffer of the first lit CRTC, or of |wanted_crtc| when that one is lit; 0 when none
    // is. |crtc_id| receives the chosen CRTC, |lit_count| the number of lit CRTCs.
    static uint32_t litFramebufferId(int fd, uint32_t wanted_crtc, uint32_t* crtc_id, int* lit_count);
    // One per lit CRTC, in the card's CRTC order.
    static QList<Monitor> activeMonitors(int fd);
    static QString connectorNameForCrtc(int fd, const drmModeRes* resources, uint32_t crtc_id);
    // The connector's name ("%1-%2" of its type name and type index).
    static QString connectorName(const drmModeConnector& connector);
    static QString connectorTypeName(uint32_t type);

private:
    KmsMonitors() = delete;
};

} // namespace host

#endif // HOST_LINUX_KMS_MONITORS_H
