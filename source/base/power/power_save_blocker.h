#ifndef BASE_POWER_POWER_SAVE_BLOCKER_H
#define BASE_POWER_POWER_SAVE_BLOCKER_H

#include <QObject>

#include <sys/types.h>

#include <cstdint>
#include <memory>

class QTimer;

namespace base {

// Keeps the graphical session from idling into a screen saver, lock or suspend while a console
// works with it: a virtual pointer "Telvo Wakeup" on /dev/uinput moves one step and back every
// 30 seconds. Without access to uinput the object exists but does nothing.
class PowerSaveBlocker final : public QObject
{
    Q_OBJECT

public:
    // The calls made on the device. The default goes to the kernel; tests put a recording one in
    // its place on machines without uinput.
    class DeviceIo
    {
    public:
        virtual ~DeviceIo() = default;
        virtual int open(const char* path, int flags);
        virtual int ioctl(int fd, unsigned long request, uintptr_t argument);
        virtual ssize_t write(int fd, const void* data, size_t size);
        virtual int close(int fd);
    };

    explicit PowerSaveBlocker(QObject* parent);
    PowerSaveBlocker(std::unique_ptr<DeviceIo> io, QObject* parent);
    ~PowerSaveBlocker() final;

public slots:
    void onWakeUp();

private:
    bool createDevice();

    std::unique_ptr<DeviceIo> io_;
    int fd_ = -1;
    QTimer* timer_ = nullptr;
};

} // namespace base

#endif // BASE_POWER_POWER_SAVE_BLOCKER_H
