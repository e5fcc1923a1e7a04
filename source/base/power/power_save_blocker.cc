#include "base/power/power_save_blocker.h"

#include <QTimer>

#include <fcntl.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>

#include "base/logging/logging.h"

namespace base {

namespace {

constexpr int kWakeUpIntervalMs = 30000;
constexpr int kFirstWakeUpDelayMs = 1000;
constexpr uint16_t kVendorId = 0x5456;
constexpr uint16_t kProductId = 0x0002;

input_event makeEvent(uint16_t type, uint16_t code, int32_t value)
{
    input_event event;
    memset(&event, 0, sizeof(event));
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

} // namespace

int PowerSaveBlocker::DeviceIo::open(const char* path, int flags)
{
    return ::open(path, flags);
}

int PowerSaveBlocker::DeviceIo::ioctl(int fd, unsigned long request, uintptr_t argument)
{
    return ::ioctl(fd, request, argument);
}

ssize_t PowerSaveBlocker::DeviceIo::write(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}

int PowerSaveBlocker::DeviceIo::close(int fd)
{
    return ::close(fd);
}

PowerSaveBlocker::PowerSaveBlocker(QObject* parent) : PowerSaveBlocker(std::make_unique<DeviceIo>(), parent)
{
}

PowerSaveBlocker::PowerSaveBlocker(std::unique_ptr<DeviceIo> io, QObject* parent)
    : QObject(parent), io_(std::move(io))
{
    LOG(INFO) << "Ctor";
    if (!createDevice())
        return;

    timer_ = new QTimer(this);
    timer_->setInterval(kWakeUpIntervalMs);
    connect(timer_, &QTimer::timeout, this, &PowerSaveBlocker::onWakeUp);
    timer_->start();
    QTimer::singleShot(kFirstWakeUpDelayMs, this, &PowerSaveBlocker::onWakeUp);
}

PowerSaveBlocker::~PowerSaveBlocker()
{
    LOG(INFO) << "Dtor";
    if (fd_ < 0)
        return;
    io_->ioctl(fd_, UI_DEV_DESTROY, 0);
    io_->close(fd_);
    fd_ = -1;
}

bool PowerSaveBlocker::createDevice()
{
    const int fd = io_->open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        PLOG(ERROR) << "Unable to open /dev/uinput";
        return false;
    }

    const struct
    {
        unsigned long request;
        int value;
    } capabilities[] = {
        { UI_SET_EVBIT, EV_REL }, { UI_SET_RELBIT, REL_X },    { UI_SET_RELBIT, REL_Y },
        { UI_SET_EVBIT, EV_KEY }, { UI_SET_KEYBIT, BTN_LEFT },
    };
    for (const auto& capability : capabilities)
    {
        if (io_->ioctl(fd, capability.request, static_cast<uintptr_t>(capability.value)) < 0)
        {
            PLOG(ERROR) << "uinput ioctl(UI_SET_*) failed";
            io_->close(fd);
            return false;
        }
    }

    uinput_setup setup;
    memset(&setup, 0, sizeof(setup));
    setup.id.bustype = BUS_VIRTUAL;
    setup.id.vendor = kVendorId;
    setup.id.product = kProductId;
    setup.id.version = 0;
    strncpy(setup.name, "Telvo Wakeup", UINPUT_MAX_NAME_SIZE - 1);
    setup.ff_effects_max = 0;

    if (io_->ioctl(fd, UI_DEV_SETUP, reinterpret_cast<uintptr_t>(&setup)) < 0 ||
        io_->ioctl(fd, UI_DEV_CREATE, 0) < 0)
    {
        PLOG(ERROR) << "Unable to create uinput device";
        io_->close(fd);
        return false;
    }

    fd_ = fd;
    return true;
}

void PowerSaveBlocker::onWakeUp()
{
    if (fd_ < 0)
        return;

    // One step diagonally and back: the desktop sees activity, the pointer stays where it was.
    const input_event events[] = {
        makeEvent(EV_REL, REL_X, 1),  makeEvent(EV_REL, REL_Y, 1),  makeEvent(EV_SYN, SYN_REPORT, 0),
        makeEvent(EV_REL, REL_X, -1), makeEvent(EV_REL, REL_Y, -1), makeEvent(EV_SYN, SYN_REPORT, 0),
    };
    for (const input_event& event : events)
    {
        if (io_->write(fd_, &event, sizeof(event)) != static_cast<ssize_t>(sizeof(event)))
            PLOG(ERROR) << "Unable to write uinput event";
    }
}

} // namespace base
