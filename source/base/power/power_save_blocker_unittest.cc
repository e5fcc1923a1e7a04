#include "base/power/power_save_blocker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/uinput.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "testing/core_application.h"
#include "testing/stderr_capture.h"

namespace base {

namespace {

constexpr int kFakeFd = 77;

struct DeviceLog
{
    std::vector<std::pair<unsigned long, uintptr_t>> ioctls;
    uinput_setup setup = {};
    std::vector<input_event> events;
    std::vector<int> closed;
};

// A uinput device in memory: this machine has none.
class FakeDeviceIo final : public PowerSaveBlocker::DeviceIo
{
public:
    FakeDeviceIo(DeviceLog* log, int open_errno = 0, size_t failing_ioctl = SIZE_MAX,
                 bool short_writes = false)
        : log_(log), open_errno_(open_errno), failing_ioctl_(failing_ioctl), short_writes_(short_writes)
    {
    }

    int open(const char* path, int flags) final
    {
        EXPECT_STREQ(path, "/dev/uinput");
        EXPECT_EQ(flags, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        errno = open_errno_;
        return open_errno_ ? -1 : kFakeFd;
    }

    int ioctl(int fd, unsigned long request, uintptr_t argument) final
    {
        EXPECT_EQ(fd, kFakeFd);
        if (request == UI_DEV_SETUP)
            memcpy(&log_->setup, reinterpret_cast<const void*>(argument), sizeof(log_->setup));
        log_->ioctls.emplace_back(request, request == UI_DEV_SETUP ? 0 : argument);
        if (log_->ioctls.size() - 1 == failing_ioctl_)
        {
            errno = EINVAL;
            return -1;
        }
        return 0;
    }

    ssize_t write(int fd, const void* data, size_t size) final
    {
        EXPECT_EQ(fd, kFakeFd);
        EXPECT_EQ(size, sizeof(input_event));
        input_event event;
        memcpy(&event, data, sizeof(event));
        log_->events.push_back(event);
        if (short_writes_)
        {
            errno = EAGAIN;
            return -1;
        }
        return static_cast<ssize_t>(size);
    }

    int close(int fd) final
    {
        log_->closed.push_back(fd);
        return 0;
    }

private:
    DeviceLog* log_;
    const int open_errno_;
    const size_t failing_ioctl_;
    const bool short_writes_;
};

class PowerSaveBlockerTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(test::ensureCoreApplication(), nullptr); }
};

void expectWakeSequence(const std::vector<input_event>& events, size_t first)
{
    const struct
    {
        uint16_t type;
        uint16_t code;
        int32_t value;
    } expected[] = {
        { EV_REL, REL_X, 1 },  { EV_REL, REL_Y, 1 },  { EV_SYN, SYN_REPORT, 0 },
        { EV_REL, REL_X, -1 }, { EV_REL, REL_Y, -1 }, { EV_SYN, SYN_REPORT, 0 },
    };
    ASSERT_GE(events.size(), first + 6);
    for (size_t i = 0; i < 6; ++i)
    {
        const input_event& event = events[first + i];
        EXPECT_EQ(event.type, expected[i].type) << i;
        EXPECT_EQ(event.code, expected[i].code) << i;
        EXPECT_EQ(event.value, expected[i].value) << i;
        EXPECT_EQ(event.input_event_sec, 0) << i;
        EXPECT_EQ(event.input_event_usec, 0) << i;
    }
}

} // namespace

TEST_F(PowerSaveBlockerTest, CreatesTheWakeDeviceAndNudgesIt)
{
    DeviceLog log;
    auto blocker = std::make_unique<PowerSaveBlocker>(std::make_unique<FakeDeviceIo>(&log), nullptr);

    const std::vector<std::pair<unsigned long, uintptr_t>> setup_calls = {
        { UI_SET_EVBIT, EV_REL }, { UI_SET_RELBIT, REL_X },    { UI_SET_RELBIT, REL_Y },
        { UI_SET_EVBIT, EV_KEY }, { UI_SET_KEYBIT, BTN_LEFT }, { UI_DEV_SETUP, 0 },
        { UI_DEV_CREATE, 0 },
    };
    EXPECT_EQ(log.ioctls, setup_calls);
    EXPECT_STREQ(log.setup.name, "Telvo Wakeup");
    EXPECT_EQ(log.setup.id.bustype, BUS_VIRTUAL);
    EXPECT_EQ(log.setup.id.version, 0);
    EXPECT_EQ(log.setup.ff_effects_max, 0u);

    QTimer* timer = blocker->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);

    // The first nudge comes about a second after construction.
    EXPECT_TRUE(log.events.empty());
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(test::processEventsUntil([&] { return log.events.size() >= 6; }, std::chrono::seconds(60)));
    EXPECT_GE(waited.elapsed(), 900);
    expectWakeSequence(log.events, 0);

    blocker->onWakeUp();
    expectWakeSequence(log.events, 6);

    blocker.reset();
    EXPECT_EQ(log.ioctls.back().first, static_cast<unsigned long>(UI_DEV_DESTROY));
    EXPECT_EQ(log.closed, std::vector<int>({ kFakeFd }));
}

TEST_F(PowerSaveBlockerTest, WithoutTheDeviceNothingHappens)
{
    struct Case
    {
        const char* name;
        int open_errno;
        size_t failing_ioctl;
        const char* message;
        size_t closes;
    };
    const Case cases[] = {
        { "no access to /dev/uinput", EACCES, SIZE_MAX, "Unable to open /dev/uinput", 0 },
        { "a capability refused", 0, 3, "uinput ioctl(UI_SET_*) failed", 1 },
        { "setup refused", 0, 5, "Unable to create uinput device", 1 },
        { "creation refused", 0, 6, "Unable to create uinput device", 1 },
    };

    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        DeviceLog log;
        test::StderrCapture errors;
        {
            PowerSaveBlocker blocker(
                std::make_unique<FakeDeviceIo>(&log, test_case.open_errno, test_case.failing_ioctl), nullptr);
            EXPECT_EQ(blocker.findChild<QTimer*>(), nullptr);
            blocker.onWakeUp();
        }
        EXPECT_EQ(errors.count(test_case.message), 1) << errors.text().toStdString();
        EXPECT_EQ(errors.count("ERROR"), 1);
        EXPECT_TRUE(log.events.empty());
        EXPECT_EQ(log.closed.size(), test_case.closes);
        for (const auto& call : log.ioctls)
            EXPECT_NE(call.first, static_cast<unsigned long>(UI_DEV_DESTROY));
    }
}

TEST_F(PowerSaveBlockerTest, EveryRecordIsWrittenEvenWhenWritesFail)
{
    DeviceLog log;
    PowerSaveBlocker blocker(std::make_unique<FakeDeviceIo>(&log, 0, SIZE_MAX, true), nullptr);
    test::StderrCapture errors;
    blocker.onWakeUp();
    expectWakeSequence(log.events, 0);
    EXPECT_EQ(errors.count("Unable to write uinput event"), 6) << errors.text().toStdString();
}

} // namespace base
