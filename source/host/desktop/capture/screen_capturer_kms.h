#ifndef HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_KMS_H
#define HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_KMS_H

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "host/desktop/capture/captured_frame_pair.h"
#include "host/desktop/capture/screen_capturer.h"
#include "host/desktop/capture/screen_layout_serial.h"
#include "host/linux/egl_dmabuf.h"
#include "host/linux/wayland_output_layout.h"

struct _drmModeFB2;

namespace base {
class MouseCursor;
} // namespace base

namespace host {

// Reads the picture straight from the kernel's DRM/KMS interface: the framebuffer that a lit CRTC
// scans out is copied into a BGRA frame, with no cooperation of the compositor. Each card gets its
// read-back method (EGL import, CPU mapping of the exported DMA-BUF, or of the dumb buffer) from a
// probe on its live framebuffer. The hardware cursor comes from the card's cursor plane, and the
// compositor's output layout gives the geometry for absolute pointer input.
class ScreenCapturerKms final : public ScreenCapturer
{
    Q_OBJECT

public:
    enum class ReadbackMethod
    {
        NOT_PROBED = 0,
        EGL = 1,
        DMABUF_MMAP = 2,
        DUMB_MMAP = 3,
        UNUSABLE = 4
    };

    // Where the capturer finds the machine's cards and the compositor's layout.
    struct Platform
    {
        QString device_dir; // the card and render nodes
        QString sysfs_dir;  // "card%1/device/drm" lists a card's render nodes
        EglDmaBuf::Platform egl;
        // The compositor's outputs; empty when they cannot be read.
        std::function<QList<WaylandOutputLayout::Output>()> compositor_outputs;

        static Platform system();
    };

    ~ScreenCapturerKms() final;

    // Null when no card is usable or no read-back method works.
    static ScreenCapturerKms* create(QObject* parent);
    static ScreenCapturerKms* create(QObject* parent, const Platform& platform);
    // Makes and drops a capturer: as costly as create().
    static bool isAvailable();
    static bool isAvailable(const Platform& platform);

    int screenCount() final;
    uint64_t screenLayoutSerial() final;
    bool screenList(ScreenList* screens) final;
    bool selectScreen(int64_t screen_id) final;
    int64_t currentScreen() const final;
    base::Frame* captureFrame(Error* error) final;
    const base::MouseCursor* captureCursor() final;
    QPoint cursorPosition() final { return cursor_pos_; }
    void resetCursorCache() final { last_cursor_fb_ = 0; }
    QRect desktopRect() const final;
    QRect currentScreenRect() const final { return screen_rect_; }
    void reset() final;

    // The dump of the cards when nothing is lit is written once per process; tests start afresh.
    static void forgetCardDumpForTesting();
    // Why a start fails is written once until a start succeeds, across capturers; tests start
    // afresh.
    static void forgetStartFailuresForTesting();

    // The outputs of the compositor of seat0's active session.
    static QList<WaylandOutputLayout::Output> queryCompositorOutputs();

private:
    struct Card
    {
        Card() = default;
        Card(Card&& other) noexcept;
        Card& operator=(Card&& other) = delete;
        ~Card();

        QByteArray path;
        int number = -1; // N of ".../cardN"
        int fd = -1;
        ReadbackMethod method = ReadbackMethod::NOT_PROBED;
        std::unique_ptr<EglDmaBuf> egl;
        bool cursor_capture = false;
    };

    ScreenCapturerKms(const Platform& platform, QObject* parent);

    bool init();
    bool openCard(int number, Card* card);
    bool switchCard(int index);
    QByteArray renderNodeOf(const Card& card) const;
    uint32_t activeFramebufferId();
    bool probeReadback();
    bool importFb(const _drmModeFB2& framebuffer, uint8_t* dst, int dst_stride);
    bool importByDumbMapping(const _drmModeFB2& framebuffer, uint8_t* dst, int dst_stride);
    bool importByDmaBuf(const _drmModeFB2& framebuffer, uint8_t* dst, int dst_stride);
    bool findCursorPlane(uint32_t* fb_id, QSize* size, QPoint* position, QPoint* hotspot);
    void updateInputGeometry(const QSize& captured);
    QString capturedConnectorName();
    void clearInputGeometry();
    void logDrmCards();

    const Platform platform_;

    std::vector<Card> cards_;
    int current_card_ = 0;
    uint32_t current_crtc_ = 0;
    int selected_card_ = -1;
    uint32_t selected_crtc_ = 0;
    int lit_crtc_total_ = 0;

    CapturedFramePair frames_;

    std::unique_ptr<base::MouseCursor> cursor_;
    uint32_t last_cursor_fb_ = 0;
    QPoint cursor_pos_;

    QRect screen_rect_;
    ScreenLayoutSerial layout_serial_;
    QRect input_desktop_;
    QPoint input_offset_;
    bool input_geometry_valid_ = false;
    int input_geometry_attempts_ = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_KMS_H
