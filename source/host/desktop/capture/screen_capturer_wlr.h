#ifndef HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_WLR_H
#define HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_WLR_H

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

#include "host/desktop/capture/captured_frame_pair.h"
#include "host/desktop/capture/screen_capturer.h"
#include "host/desktop/capture/screen_layout_serial.h"

struct wl_buffer;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_registry_listener;
struct wl_shm;
struct zwlr_screencopy_frame_v1;
struct zwlr_screencopy_frame_v1_listener;
struct zwlr_screencopy_manager_v1;

namespace host {

class SharedMemoryFile;

// Captures the first output of a wlroots compositor through wlr-screencopy into shared memory of
// its own, without the cursor. Every wait for the compositor has a deadline.
class ScreenCapturerWlr final : public ScreenCapturer
{
    Q_OBJECT

public:
    ~ScreenCapturerWlr() final;

    // True when the compositor on the user's Wayland socket offers screencopy.
    static bool isAvailable(uint32_t uid);
    // Null when the user's compositor cannot be reached or the first capture fails.
    static ScreenCapturerWlr* create(uint32_t uid, QObject* parent);

    // Whether a shared-memory buffer of these parameters can be read as a whole image: a known
    // format, a positive size, rows at least one line of pixels apart, and at most 2 GiB.
    static bool isUsableOffer(uint32_t fourcc, int64_t width, int64_t height, int64_t stride);

    int screenCount() final { return 1; }
    uint64_t screenLayoutSerial() final;
    bool screenList(ScreenList* screens) final;
    bool selectScreen(int64_t /* screen_id */) final { return true; }
    int64_t currentScreen() const final { return 0; }
    base::Frame* captureFrame(Error* error) final;
    const base::MouseCursor* captureCursor() final { return nullptr; }
    QPoint cursorPosition() final { return QPoint(0, 0); }
    QRect desktopRect() const final { return screen_rect_; }
    QRect currentScreenRect() const final { return screen_rect_; }
    void reset() final { frames_.reset(); }

private:
    ScreenCapturerWlr(uint32_t uid, QObject* parent);

    bool init();
    bool capture();
    bool ensureBuffer(uint32_t format, int32_t width, int32_t height, int32_t stride);
    void releaseBuffer();
    void disconnect();

    void onRegistryGlobal(wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    void onBuffer(uint32_t format, uint32_t width, uint32_t height, uint32_t stride);
    void onFlags(uint32_t flags);
    void onReady() { ready_ = true; }
    void onFailed() { failed_ = true; }

    static void registryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                               uint32_t version);
    static void registryGlobalRemove(void* data, wl_registry* registry, uint32_t name);
    static void frameBuffer(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t width,
                            uint32_t height, uint32_t stride);
    static void frameFlags(void* data, zwlr_screencopy_frame_v1* frame, uint32_t flags);
    static void frameReady(void* data, zwlr_screencopy_frame_v1* frame, uint32_t tv_sec_hi,
                           uint32_t tv_sec_lo, uint32_t tv_nsec);
    static void frameFailed(void* data, zwlr_screencopy_frame_v1* frame);
    static void frameDamage(void* data, zwlr_screencopy_frame_v1* frame, uint32_t x, uint32_t y,
                            uint32_t width, uint32_t height);
    static void frameLinuxDmabuf(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t width,
                                 uint32_t height);
    static void frameBufferDone(void* data, zwlr_screencopy_frame_v1* frame);

    static const wl_registry_listener kRegistryListener;
    static const zwlr_screencopy_frame_v1_listener kFrameListener;

    const uint32_t uid_;
    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    zwlr_screencopy_manager_v1* manager_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_output* output_ = nullptr;

    std::unique_ptr<SharedMemoryFile> memory_;
    wl_buffer* buffer_ = nullptr;
    uint32_t buffer_format_ = 0;
    int32_t buffer_width_ = 0;
    int32_t buffer_height_ = 0;
    int32_t buffer_stride_ = 0;

    // The first usable offer of the current frame; width 0 = none yet.
    uint32_t offered_format_ = 0;
    int32_t offered_width_ = 0;
    int32_t offered_height_ = 0;
    int32_t offered_stride_ = 0;

    bool y_inverted_ = false;
    bool ready_ = false;
    bool failed_ = false;
    // Set at the first failed exchange: libwayland does not mark every lost connection as an error of
    // the display (a hang-up seen before any read), and each capture would say it again.
    bool connection_lost_ = false;

    CapturedFramePair frames_;
    QRect screen_rect_;
    // The screen is the output's frame, whose size follows the output's mode.
    ScreenLayoutSerial layout_serial_;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_WLR_H
