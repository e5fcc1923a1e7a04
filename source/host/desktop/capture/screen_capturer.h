#ifndef HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_H
#define HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_H

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

#include "base/desktop/screen_capturer_kind.h"

namespace base {
class Frame;
class MouseCursor;
} // namespace base

namespace proto::audio {
class Packet;
} // namespace proto::audio

namespace host {

// What every screen capture back-end offers the screen worker, which drives one at a time from its
// own thread.
class ScreenCapturer : public QObject
{
    Q_OBJECT

public:
    using Type = base::ScreenCapturerKind::Type;
    using enum base::ScreenCapturerKind::Type;

    enum Error
    {
        SUCCEEDED = 0,
        PERMANENT = 1,
        TEMPORARY = 2,
        CONFIRMATION_PENDING = 3,
        SCREEN_LOCKED = 4
    };
    Q_ENUM(Error)

    // Scoped: its UNKNOWN would clash with the capturer type's.
    enum class ScreenType
    {
        UNKNOWN = 0,
        DESKTOP = 1,
        LOGIN = 2,
        LOCK = 3,
        OTHER = 4
    };
    Q_ENUM(ScreenType)

    struct Screen
    {
        int64_t id = -1;
        QString title;
        QPoint position;
        QSize resolution;
        QPoint dpi;
        bool is_primary = false;

        bool operator==(const Screen& other) const = default;
    };

    struct ScreenList
    {
        QList<Screen> screens;
        QList<QSize> resolutions;

        bool operator==(const ScreenList& other) const = default;
    };

    ScreenCapturer(Type type, QObject* parent);
    ~ScreenCapturer() override;

    Type type() const { return type_; }

    virtual void switchToInputDesktop();
    virtual int screenCount() = 0;
    // Changes whenever the screens do, also when their number stays (a monitor replaced by
    // another, one that changed its place or size, or screens first known after the list was
    // read). Asked once every capture cycle.
    virtual uint64_t screenLayoutSerial() = 0;
    virtual bool screenList(ScreenList* screens) = 0;
    virtual bool selectScreen(int64_t screen_id) = 0;
    virtual int64_t currentScreen() const = 0;
    // The frame belongs to the capturer and stays valid at least until the next capture; null with
    // the reason in |error| when there is none.
    // The screen worker may widen the frame's updated region.
    virtual base::Frame* captureFrame(Error* error) = 0;
    // Null when the shape has not changed since it was last returned.
    virtual const base::MouseCursor* captureCursor() = 0;
    virtual QPoint cursorPosition() = 0;
    // The next captureCursor returns the current shape again.
    virtual void resetCursorCache();
    virtual QRect desktopRect() const = 0;
    virtual QRect currentScreenRect() const = 0;
    // Drops the frames kept between captures, so the next capture starts afresh.
    virtual void reset() = 0;

signals:
    void sig_screenTypeChanged(host::ScreenCapturer::ScreenType type, const QString& name);
    void sig_desktopChanged();
    void sig_audioCaptured(std::shared_ptr<proto::audio::Packet> packet);

private:
    const Type type_;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_H
