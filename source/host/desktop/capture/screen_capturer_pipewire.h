#ifndef HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_PIPEWIRE_H
#define HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_PIPEWIRE_H

#include <QList>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "host/desktop/capture/screen_capturer.h"
#include "host/desktop/capture/screen_layout_serial.h"
#include "host/linux/pipewire_frame_reader.h"

struct pw_context;
struct pw_core;
struct pw_stream;
struct pw_thread_loop;
struct spa_hook;
struct spa_pod;
struct spa_pod_builder;

namespace host {

class EglDmaBuf;
struct PipeWireApi;
class WaylandCompositorSource;

// Captures a Wayland desktop from the PipeWire video stream of a compositor session (Mutter's
// screen cast or the desktop portal): the newest buffer of every cycle becomes a BGRA frame cut to
// the compositor's crop, with its damage and the cursor from the stream's metadata. Runs on the
// screen worker's thread; the stream callbacks run on PipeWire's own thread loop.
class ScreenCapturerPipeWire final : public ScreenCapturer
{
    Q_OBJECT

public:
    ~ScreenCapturerPipeWire() final;

    // Null when no compositor source is available for |uid|. The source starts once the caller's
    // event loop runs, so that sig_started can be connected first.
    static ScreenCapturerPipeWire* create(unsigned int uid, QObject* parent);

    // The session the input injector feeds; null once it is gone.
    WaylandCompositorSource* compositorSource() const;

    int screenCount() final;
    uint64_t screenLayoutSerial() final;
    bool screenList(ScreenList* screens) final;
    bool selectScreen(int64_t screen_id) final;
    int64_t currentScreen() const final;
    base::Frame* captureFrame(Error* error) final;
    const base::MouseCursor* captureCursor() final;
    QPoint cursorPosition() final;
    void resetCursorCache() final;
    QRect desktopRect() const final { return screen_rect_; }
    QRect currentScreenRect() const final { return screen_rect_; }
    void reset() final {}

    // The screen id of a compositor connector: 31 bits of its FNV-1a hash.
    static int64_t screenIdOf(const QString& connector);
    // How long a paused stream may stay paused before the worker is told to fall back.
    static constexpr int64_t kPauseFallbackNs = 1'500'000'000;
    // A stream that nothing links gets a new compositor session after this, twice as long each
    // time up to the most.
    static constexpr std::chrono::milliseconds kFirstUnlinkedRetry { 1000 };
    static constexpr std::chrono::milliseconds kMaxUnlinkedRetry { 60000 };

signals:
    // True each time a stream is connected after the source started; false when the source or
    // the stream failed, and once per pause of 1.5 s or more.
    void sig_started(bool ok);

private slots:
    void onSourceStarted(bool ok);
    void onRestartSource();
    void onUnlinkedRetry();

private:
    ScreenCapturerPipeWire(unsigned int uid, QObject* parent);

    bool init();
    bool startStream();
    void stopStream();
    void handleParamChanged(uint32_t id, const spa_pod* param);
    void handleProcess();
    void disableDmaBufAndRenegotiate();
    // The stream's offers: DMA-BUF per format first while the importer works, then shared memory.
    // Returns the number written to |params|.
    int buildFormatParams(spa_pod_builder* builder, const spa_pod** params, bool with_dma_buf);
    void requestRestart() { restart_requested_ = true; }
    void setStreamPaused(bool paused) { stream_paused_ = paused; }
    bool dmaBufAvailable() const;

    friend struct PipeWireStreamCallbacks;

    QPointer<WaylandCompositorSource> source_;
    const PipeWireApi* api_ = nullptr;
    pw_thread_loop* thread_loop_ = nullptr;
    pw_context* context_ = nullptr;
    pw_core* core_ = nullptr;
    pw_stream* stream_ = nullptr;
    std::unique_ptr<spa_hook> listener_;
    std::atomic<bool> restart_requested_ { false };
    std::atomic<bool> stream_paused_ { false };
    int64_t paused_since_ = 0;
    bool fallback_signalled_ = false;
    // "Capture source failed to start" has been said and no start has succeeded since.
    bool start_failure_reported_ = false;
    // The stream has streamed since it was made: a pause after that is the compositor's.
    std::atomic<bool> stream_linked_ { false };
    std::chrono::milliseconds unlinked_retry_ = kFirstUnlinkedRetry;
    // The new compositor session for a stream that nothing linked; stopped once it links.
    QTimer* const unlinked_retry_timer_;
    std::unique_ptr<EglDmaBuf> egl_dma_buf_;
    bool dma_buf_disabled_ = false;
    PipeWireFrameReader reader_;
    QRect screen_rect_;
    // Mutter's monitors come after the source starts, and a remade source starts without them.
    ScreenLayoutSerial layout_serial_;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_PIPEWIRE_H
