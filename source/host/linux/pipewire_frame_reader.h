#ifndef HOST_LINUX_PIPEWIRE_FRAME_READER_H
#define HOST_LINUX_PIPEWIRE_FRAME_READER_H

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "base/desktop/region.h"
#include "host/linux/egl_dmabuf.h"

struct spa_buffer;

namespace base {
class Frame;
class FrameAligned;
class MouseCursor;
} // namespace base

namespace host {

// Turns the buffers of a negotiated PipeWire video stream into BGRA frames with the compositor's
// crop, damage and cursor, double-buffered between the PipeWire thread (read) and the screen
// worker's thread (takeFrame and the cursor calls). Everything a buffer says about sizes and
// offsets is checked against the negotiated size and the memory the buffer really has before
// anything is allocated or copied.
class PipeWireFrameReader
{
public:
    static constexpr int kMaxCursorSize = 384;
    static constexpr uint64_t kNoModifier = EglDmaBuf::kFormatModInvalid;

    struct Format
    {
        QSize size { -1, -1 };
        // RGBx or RGBA: shared-memory pixels need red and blue swapped.
        bool swapRedBlue = false;
        uint32_t drmFormat = 0;
        uint64_t modifier = kNoModifier;
    };

    static constexpr int kMaxPlanes = 4;

    // Imports the planes of |format| and writes |rect| of the picture as BGRA into |dst|.
    using DmaBufImporter =
        std::function<bool(const Format& format, const EglDmaBuf::Plane* planes, int plane_count,
                           const QRect& rect, uint8_t* dst, int dst_stride)>;

    enum class Result
    {
        PICTURE,
        NO_PICTURE,
        // The DMA-BUF import failed: the caller withdraws DMA-BUF.
        DMABUF_IMPORT_FAILED
    };

    PipeWireFrameReader();
    ~PipeWireFrameReader();

    PipeWireFrameReader(const PipeWireFrameReader&) = delete;
    PipeWireFrameReader& operator=(const PipeWireFrameReader&) = delete;

    // PipeWire thread.
    void setFormat(const Format& format) { format_ = format; }
    const Format& format() const { return format_; }
    // A null importer fails every DMA-BUF buffer.
    void setDmaBufImporter(DmaBufImporter importer) { dma_buf_importer_ = std::move(importer); }
    Result read(const spa_buffer* buffer);
    // A buffer passed over for a newer one of the same cycle: its cursor shape and its changed area
    // would be lost with it.
    void skip(const spa_buffer* buffer);

    // Screen worker's thread. The newest picture with the area changed since the last call (the
    // whole frame for the first picture of a slot or a buffer without damage), the previous one
    // with an empty area when nothing new came, null before the first picture.
    base::Frame* takeFrame();
    // Null unless the shape changed since the last call (or resetCursorCache).
    const base::MouseCursor* takeCursor();
    QPoint cursorPosition();
    void resetCursorCache();

private:
    Result readPicture(const spa_buffer* buffer, const QRect& crop);
    void readDamage(const spa_buffer* buffer, const QRect& crop);
    void readCursor(const spa_buffer* buffer);

    Format format_;
    DmaBufImporter dma_buf_importer_;

    std::mutex mutex_;
    int write_index_ = 0;
    std::array<std::unique_ptr<base::FrameAligned>, 2> frames_;
    bool frame_ready_ = false;
    base::Region damage_;
    bool full_damage_ = true;
    QByteArray cursor_image_;
    QSize cursor_size_ { -1, -1 };
    QPoint cursor_hotspot_;
    QPoint cursor_position_;
    bool cursor_changed_ = false;
    // The last shape stood for no cursor: repeats of that say nothing new.
    bool cursor_hidden_ = false;
    std::unique_ptr<base::MouseCursor> last_cursor_;
};

} // namespace host

#endif // HOST_LINUX_PIPEWIRE_FRAME_READER_H
