#ifndef HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_KWIN_H
#define HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_KWIN_H

#include <QByteArray>
#include <QDBusConnection>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "host/desktop/capture/captured_frame_pair.h"
#include "host/desktop/capture/cursor_plane_source.h"
#include "host/desktop/capture/screen_capturer.h"
#include "host/desktop/capture/screen_layout_serial.h"
#include "host/linux/wayland_output_layout.h"

namespace base {
class MouseCursor;
} // namespace base

namespace host {

// Captures a KWin session through its ScreenShot2 interface on the user's session bus: one
// screenshot without the cursor per frame, of the whole workspace or of the selected output, its
// pixels read from a pipe. The pointer comes from the graphics card's cursor plane, placed in the
// image's own coordinates. KWin answers only when it runs with its permission check turned off.
class ScreenCapturerKwin final : public ScreenCapturer
{
    Q_OBJECT

public:
    ~ScreenCapturerKwin() final;

    // Whether the user's kwin_wayland runs without the permission check and delivers screenshots
    // fast enough (80 megapixels per second) to be used for every frame, told to |done| on the loop
    // of this thread while nothing here waits for KWin; nothing when KWin did not answer a
    // screenshot in time, which says nothing of what this KWin process can do. Nothing is told
    // once |context| has gone.
    static void probe(uint32_t uid, QObject* context, std::function<void(std::optional<bool>)> done);
    // The user's KWin process as it is known while it runs (its pid and start time); empty when
    // there is none.
    static QByteArray compositorProcess(uint32_t uid);
    // Null when ScreenShot2 cannot be reached or the first capture fails. The pointer comes from
    // the first graphics card's cursor plane, or, without a cursor plane source, is not shown.
    static ScreenCapturerKwin* create(uint32_t uid, QObject* parent);
    static ScreenCapturerKwin* create(uint32_t uid, std::unique_ptr<CursorPlaneSource> cursor_source,
                                      QObject* parent);

    // The id of an output: the 32-bit FNV-1a hash of its name's UTF-16 units, without the top bit.
    static int64_t screenId(const QString& output_name);

    int screenCount() final;
    uint64_t screenLayoutSerial() final;
    bool screenList(ScreenList* screens) final;
    bool selectScreen(int64_t screen_id) final;
    int64_t currentScreen() const final;
    base::Frame* captureFrame(Error* error) final;
    const base::MouseCursor* captureCursor() final;
    QPoint cursorPosition() final { return cursor_position_; }
    void resetCursorCache() final { last_cursor_framebuffer_ = 0; }
    QRect desktopRect() const final;
    QRect currentScreenRect() const final { return screen_rect_; }
    void reset() final;

private:
    ScreenCapturerKwin(uint32_t uid, std::unique_ptr<CursorPlaneSource> cursor_source, QObject* parent);

    bool init();
    void refreshOutputs();
    void listOutputs(ScreenList* screens) const;
    bool capture();
    const WaylandOutputLayout::Output* selectedOutput() const;

    const uint32_t uid_;
    const QString connection_name_;
    QDBusConnection connection_;

    CapturedFramePair frames_;
    QRect screen_rect_;
    ScreenLayoutSerial layout_serial_;
    QRect desktop_rect_;
    QString selected_output_;
    QList<WaylandOutputLayout::Output> outputs_;
    int64_t last_output_refresh_ = 0;
    QByteArray image_;

    std::unique_ptr<CursorPlaneSource> cursor_source_;
    std::unique_ptr<base::MouseCursor> last_cursor_;
    uint32_t last_cursor_framebuffer_ = 0;
    QPoint cursor_position_;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_KWIN_H
