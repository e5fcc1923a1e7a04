#ifndef TESTING_DRM_STAND_IN_H
#define TESTING_DRM_STAND_IN_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

#include "testing/stub_drm/stub_drm_control.h"

namespace testing_support {

// The graphics stack of a machine with DRM cards, for tests on one without: the stand-in libdrm,
// libEGL and libgbm of the test tree (opened here by path, so that the code under test, given the
// same paths, shares their state) and a temporary device directory and sysfs tree whose card nodes
// are plain files. A dumb buffer's bytes are written into its card's file, so the code maps them
// from the node as it would from a card.
class DrmStandIn
{
public:
    DrmStandIn();
    ~DrmStandIn();

    DrmStandIn(const DrmStandIn&) = delete;
    DrmStandIn& operator=(const DrmStandIn&) = delete;

    // Empty unless the libraries loaded and the directories were made; else the reason.
    const std::string& error() const { return error_; }

    static std::string libraryPath(const char* variant, const char* file);
    static std::string drmLibrary() { return libraryPath("stub_drm", "libdrm.so.2"); }
    static std::string eglLibrary() { return libraryPath("stub_drm", "libEGL.so.1"); }
    static std::string gbmLibrary() { return libraryPath("stub_drm", "libgbm.so.1"); }

    QString devDir() const;   // holds "cardN" and "renderDM"
    QString sysfsDir() const; // holds "cardN/device/drm/renderDM"

    // Makes the node "cardN" and, when |render_node| is 0 or more, its render node
    // "renderD<render_node>" listed under the card's sysfs directory; returns the card's name
    // for the stand-in (its node's canonical path).
    std::string addCard(int number, int render_node = -1);
    // Gives |handle| of |card| the bytes, exportable as a DMA-BUF and mappable from the node.
    void setBuffer(const std::string& card, uint32_t handle, const QByteArray& bytes, bool exportable = true,
                   bool mappable = true);

    // A control function of stub_drm_control.h, looked up in the stand-ins (never linked, so that
    // nothing else in the test binds the stand-in's libdrm entry points).
    void* controlSymbol(const char* name) const;
    template <typename Function> Function* control(const char* name) const
    {
        return reinterpret_cast<Function*>(controlSymbol(name));
    }

    using Framebuffer = StubFramebuffer;
    // A single-plane framebuffer on |handle| of the given format with 4-byte pixels and no padding.
    static Framebuffer linearFramebuffer(uint32_t fb_id, uint32_t width, uint32_t height, uint32_t handle,
                                         uint32_t pixel_format);

private:
    QTemporaryDir dir_;
    void* drm_ = nullptr;
    void* egl_ = nullptr;
    void* gbm_ = nullptr;
    std::string error_;
};

} // namespace testing_support

// STUB_CALL(stand_in, stub_drm_set_crtc)(card, ...) calls a control function of the stand-ins.
#define STUB_CALL(stand_in, name) (stand_in).control<decltype(name)>(#name)

#endif // TESTING_DRM_STAND_IN_H
