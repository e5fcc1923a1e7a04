#include "host/desktop_agent/workers/input_worker.h"

#include <QMetaEnum>

#include <cmath>
#include <limits>
#include <utility>

#include "host/desktop/input/input_injector_uinput.h"
#include "host/desktop/input/input_injector_x11.h"
#include "host/desktop_agent/workers/screen_worker.h"

namespace host {

namespace {

InputInjector* createPlatformInjector(InputInjector::Type type, QObject* parent)
{
    switch (type)
    {
        case InputInjector::Type::X11: return InputInjectorX11::create(parent);
        case InputInjector::Type::UINPUT: return InputInjectorUinput::create(parent);
        default: return nullptr;
    }
}

const char* captureTypeName(ScreenCapturer::Type type)
{
    const char* name = QMetaEnum::fromType<ScreenCapturer::Type>().valueToKey(type);
    return name ? name : "?";
}

} // namespace

InputWorker::InputWorker() : InputWorker(createPlatformInjector) {}

InputWorker::InputWorker(InjectorFactory factory)
    : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0)), factory_(std::move(factory))
{
    LOG(INFO) << "Ctor";
}

InputWorker::~InputWorker()
{
    LOG(INFO) << "Dtor";
}

// static
std::optional<int32_t> InputWorker::toScreenCoordinate(int32_t picture_coordinate, double scale)
{
    // Written so that NaN is refused as well.
    if (!(scale > 0))
        return std::nullopt;

    // An int32 times 100 is exact in a double; a tiny scale gives infinity, which is clamped.
    const double screen = std::trunc(static_cast<double>(picture_coordinate) * 100.0 / scale);
    if (std::isnan(screen))
        return std::nullopt;
    if (screen >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (screen <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(screen);
}

void InputWorker::onPrepare()
{
    screen_worker_ = findWorker<ScreenWorker>();
    if (!screen_worker_)
    {
        LOG(ERROR) << "Screen worker not found";
        return;
    }

    connect(screen_worker_, &ScreenWorker::sig_scaleFactorChanged, this, &InputWorker::onScaleFactorChanged,
            Qt::QueuedConnection);
    connect(screen_worker_, &ScreenWorker::sig_screenInfoChanged, this, &InputWorker::onScreenInfoChanged,
            Qt::QueuedConnection);
}

void InputWorker::onStart() {}

void InputWorker::onStop()
{
    LOG(INFO) << "Input worker stopped";
    if (screen_worker_)
        disconnect(screen_worker_, nullptr, this, nullptr);
    screen_worker_.clear();
    dropInjector();
}

void InputWorker::onInjectKeyEvent(const proto::input::KeyEvent& event)
{
    if (paused_ || keyboard_locked_)
        return;
    inject(event, &InputInjector::injectKeyEvent, &ScreenWorker::injectKeyEvent);
    // Applications answer the press; a release seldom changes the picture.
    if (event.flags() & proto::input::KeyEvent::PRESSED)
        askForPicture();
}

void InputWorker::onInjectTextEvent(const proto::input::TextEvent& event)
{
    if (paused_ || keyboard_locked_)
        return;
    inject(event, &InputInjector::injectTextEvent, &ScreenWorker::injectTextEvent);
    askForPicture();
}

void InputWorker::onInjectMouseEvent(const proto::input::MouseEvent& event)
{
    if (paused_ || mouse_locked_)
        return;

    const std::optional<int32_t> x = toScreenCoordinate(event.x(), scale_x_);
    const std::optional<int32_t> y = toScreenCoordinate(event.y(), scale_y_);
    if (!x || !y)
        return;

    proto::input::MouseEvent scaled;
    scaled.set_mask(event.mask());
    scaled.set_x(*x);
    scaled.set_y(*y);

    inject(scaled, &InputInjector::injectMouseEvent, &ScreenWorker::injectMouseEvent);
    // A press, a release or a wheel step; the console draws the moving pointer itself.
    if (std::exchange(last_mouse_mask_, event.mask()) != event.mask())
        askForPicture();
}

void InputWorker::onInjectTouchEvent(const proto::input::TouchEvent& event)
{
    if (paused_ || mouse_locked_ || keyboard_locked_)
        return;
    inject(event, &InputInjector::injectTouchEvent, &ScreenWorker::injectTouchEvent);
}

void InputWorker::onSetPaused(bool paused)
{
    paused_ = paused;
    if (paused)
        releaseAllInput();
}

void InputWorker::onSetMouseLocked(bool locked)
{
    mouse_locked_ = locked;
    if (locked)
        releaseAllInput();
}

void InputWorker::onSetKeyboardLocked(bool locked)
{
    keyboard_locked_ = locked;
    if (locked)
        releaseAllInput();
}

void InputWorker::onSetBlockInput(bool enable)
{
    if (injector_)
        injector_->setBlockInput(enable);
    else
        passToScreenWorker([enable](ScreenWorker* worker) { worker->setBlockInput(enable); });
}

void InputWorker::onScaleFactorChanged(double scale_x, double scale_y)
{
    scale_x_ = scale_x;
    scale_y_ = scale_y;
}

void InputWorker::onScreenInfoChanged(ScreenCapturer::Type type, const QSize& screen_size,
                                      const QPoint& offset)
{
    updateInjectorForCaptureType(type);
    if (injector_)
        injector_->setScreenInfo(screen_size, offset);
}

void InputWorker::updateInjectorForCaptureType(ScreenCapturer::Type type)
{
    switch (type)
    {
        case ScreenCapturer::UNKNOWN:
        case ScreenCapturer::LINUX_WAYLAND:
            // On the compositor path the screen worker owns the injector.
            dropInjector();
            break;

        case ScreenCapturer::LINUX_X11:
            useInjectorOfType(InputInjector::Type::X11, true);
            if (!injector_)
                LOG(ERROR) << "Unable to create X11 input injector";
            break;

        case ScreenCapturer::LINUX_KMS:
        case ScreenCapturer::LINUX_KWIN:
        case ScreenCapturer::LINUX_WLR:
            // One virtual device for all three, so it survives a change between them.
            useInjectorOfType(InputInjector::Type::UINPUT, true);
            if (!injector_)
                LOG(ERROR) << "Unable to create uinput input injector";
            break;

        case ScreenCapturer::WIN_GDI:
        case ScreenCapturer::WIN_DXGI: useInjectorOfType(InputInjector::Type::WINDOWS, false); break;

        case ScreenCapturer::MACOSX: useInjectorOfType(InputInjector::Type::MAC, false); break;

        default: LOG(ERROR) << "Unexpected capture type:" << captureTypeName(type); break;
    }
}

void InputWorker::useInjectorOfType(InputInjector::Type wanted, bool create)
{
    if (injector_ && injector_->type() == wanted)
        return;

    dropInjector();
    if (create)
        injector_ = factory_(wanted, wanted == InputInjector::Type::X11 ? nullptr : this);
}

void InputWorker::dropInjector()
{
    if (!injector_)
        return;
    injector_->deleteLater();
    injector_.clear();
}

void InputWorker::releaseAllInput()
{
    if (injector_)
        injector_->releaseAllInput();
    else
        passToScreenWorker([](ScreenWorker* worker) { worker->releaseAllInput(); });
}

template <typename Event>
void InputWorker::inject(const Event& event, void (InputInjector::*own)(const Event&),
                         void (ScreenWorker::*forwarded)(const Event&))
{
    if (injector_)
        (injector_->*own)(event);
    else
        passToScreenWorker([event, forwarded](ScreenWorker* worker) { (worker->*forwarded)(event); });
}

void InputWorker::askForPicture()
{
    passToScreenWorker([](ScreenWorker* worker) { worker->onInputInjected(); });
}

void InputWorker::passToScreenWorker(std::function<void(ScreenWorker*)> call)
{
    if (!screen_worker_)
        return;

    // The screen worker may be gone by the time the call runs on its thread.
    screen_worker_->post([worker = screen_worker_, call = std::move(call)] {
        if (worker)
            call(worker);
    });
}

} // namespace host
