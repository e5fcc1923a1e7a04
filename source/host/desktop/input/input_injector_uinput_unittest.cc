#include "host/desktop/input/input_injector_uinput.h"

#include <fcntl.h>
#include <linux/uinput.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "proto/desktop_input.pb.h"

namespace host {

namespace {

using proto::input::KeyEvent;
using proto::input::MouseEvent;

// Device requests travel in the same stream as the events, each as a tag, the request, the size
// of its argument and the argument's bytes.
constexpr uint32_t kRequestTag = 0x434F4955;

// Plays the uinput node with a FIFO: the injector writes its events into it, and the recorder
// writes each device request in between, so that the test reads one ordered stream.
class UinputRecorder
{
public:
    UinputRecorder()
    {
        path_ = dir_.filePath("uinput").toLocal8Bit();
        if (mkfifo(path_.constData(), 0600) == 0)
            reader_ = open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~UinputRecorder()
    {
        if (reader_ >= 0)
            close(reader_);
    }

    bool isReady() const { return reader_ >= 0; }

    InputInjectorUinput::Device device(unsigned long failing_request = 0)
    {
        return InputInjectorUinput::Device {
            path_,
            [failing_request](int fd, unsigned long request, uintptr_t argument) {
                uint32_t header[3] = { kRequestTag, static_cast<uint32_t>(request), 0 };
                const void* payload = &argument;
                if (request == UI_DEV_SETUP)
                    header[2] = sizeof(uinput_setup);
                else if (request == UI_ABS_SETUP)
                    header[2] = sizeof(uinput_abs_setup);
                else
                    header[2] = sizeof(uint32_t);
                if (request == UI_DEV_SETUP || request == UI_ABS_SETUP)
                    payload = reinterpret_cast<const void*>(argument);
                if (write(fd, header, sizeof(header)) != sizeof(header) ||
                    write(fd, payload, header[2]) != static_cast<ssize_t>(header[2]))
                {
                    return -1;
                }
                if (request == failing_request)
                {
                    errno = EINVAL;
                    return -1;
                }
                return 0;
            }
        };
    }

    // Everything written since the last call, one line per request or event.
    std::vector<std::string> take()
    {
        std::string bytes;
        char buffer[4096];
        for (ssize_t count; (count = read(reader_, buffer, sizeof(buffer))) > 0;)
            bytes.append(buffer, static_cast<size_t>(count));

        std::vector<std::string> lines;
        size_t pos = 0;
        while (pos + 4 <= bytes.size())
        {
            uint32_t tag;
            std::memcpy(&tag, bytes.data() + pos, 4);
            if (tag == kRequestTag)
            {
                uint32_t header[3];
                std::memcpy(header, bytes.data() + pos, sizeof(header));
                lines.push_back(describeRequest(header[1], bytes.data() + pos + sizeof(header)));
                pos += sizeof(header) + header[2];
                continue;
            }
            input_event event;
            std::memcpy(&event, bytes.data() + pos, sizeof(event));
            EXPECT_EQ(event.input_event_sec, 0);
            EXPECT_EQ(event.input_event_usec, 0);
            lines.push_back(describeEvent(event));
            pos += sizeof(event);
        }
        EXPECT_EQ(pos, bytes.size()) << "a partial record";
        return lines;
    }

private:
    static std::string describeRequest(uint32_t request, const char* payload)
    {
        uint32_t value;
        std::memcpy(&value, payload, sizeof(value));
        switch (request)
        {
            case UI_SET_EVBIT: return "EVBIT " + std::to_string(value);
            case UI_SET_KEYBIT: return "KEYBIT " + std::to_string(value);
            case UI_SET_ABSBIT: return "ABSBIT " + std::to_string(value);
            case UI_SET_RELBIT: return "RELBIT " + std::to_string(value);
            case UI_DEV_CREATE: return "DEV_CREATE";
            case UI_DEV_DESTROY: return "DEV_DESTROY";
            case UI_ABS_SETUP:
            {
                uinput_abs_setup setup;
                std::memcpy(&setup, payload, sizeof(setup));
                return "ABS_SETUP " + std::to_string(setup.code) + " value " +
                       std::to_string(setup.absinfo.value) + " range " +
                       std::to_string(setup.absinfo.minimum) + ".." + std::to_string(setup.absinfo.maximum) +
                       " fuzz " + std::to_string(setup.absinfo.fuzz) + " flat " +
                       std::to_string(setup.absinfo.flat) + " resolution " +
                       std::to_string(setup.absinfo.resolution);
            }
            case UI_DEV_SETUP:
            {
                uinput_setup setup;
                std::memcpy(&setup, payload, sizeof(setup));
                char id[64];
                snprintf(id, sizeof(id), "bus %u vendor %04x product %04x version %u effects %u",
                         setup.id.bustype, setup.id.vendor, setup.id.product, setup.id.version,
                         setup.ff_effects_max);
                return "DEV_SETUP " + std::string(setup.name, strnlen(setup.name, sizeof(setup.name))) +
                       ", " + id;
            }
            default: return "request " + std::to_string(request);
        }
    }

    static std::string describeEvent(const input_event& event)
    {
        if (event.type == EV_SYN && event.code == SYN_REPORT && event.value == 0)
            return "SYN";
        const char* type = event.type == EV_KEY   ? "KEY"
                           : event.type == EV_ABS ? "ABS"
                           : event.type == EV_REL ? "REL"
                                                  : "?";
        return std::string(type) + " " + std::to_string(event.code) + " " + std::to_string(event.value);
    }

    QTemporaryDir dir_;
    QByteArray path_;
    int reader_ = -1;
};

using Lines = std::vector<std::string>;

KeyEvent key(uint32_t usb, bool pressed)
{
    KeyEvent event;
    event.set_usb_keycode(usb);
    event.set_flags(pressed ? KeyEvent::PRESSED : 0);
    return event;
}

MouseEvent mouse(int x, int y, uint32_t mask = 0)
{
    MouseEvent event;
    event.set_x(x);
    event.set_y(y);
    event.set_mask(mask);
    return event;
}

class InputInjectorUinputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(recorder_.isReady()) << "no FIFO for the device node";
        injector_.reset(InputInjectorUinput::create(nullptr, recorder_.device()));
        ASSERT_TRUE(injector_);
        recorder_.take();
    }

    UinputRecorder recorder_;
    std::unique_ptr<InputInjectorUinput> injector_;
};

} // namespace

TEST(InputInjectorUinputDeviceTest, RegistersTheVirtualDeviceAndRemovesIt)
{
    UinputRecorder recorder;
    ASSERT_TRUE(recorder.isReady()) << "no FIFO for the device node";

    Lines expected = { "EVBIT 1" };
    for (int code = 0; code <= 255; ++code)
        expected.push_back("KEYBIT " + std::to_string(code));
    for (const char* line :
         { "KEYBIT 272", "KEYBIT 273", "KEYBIT 274", "KEYBIT 275", "KEYBIT 276", "EVBIT 3", "ABSBIT 0",
           "ABSBIT 1", "EVBIT 2", "RELBIT 8", "RELBIT 6", "EVBIT 0",
           "ABS_SETUP 0 value 0 range 0..65535 fuzz 0 flat 0 resolution 0",
           "ABS_SETUP 1 value 0 range 0..65535 fuzz 0 flat 0 resolution 0",
           "DEV_SETUP Telvo Virtual Input, bus 6 vendor 1234 product 5678 version 0 effects 0",
           "DEV_CREATE" })
    {
        expected.push_back(line);
    }

    base::ScopedLogCapture log;
    std::unique_ptr<InputInjectorUinput> injector(InputInjectorUinput::create(nullptr, recorder.device()));
    ASSERT_TRUE(injector);
    EXPECT_EQ(injector->type(), InputInjector::Type::UINPUT);
    EXPECT_EQ(recorder.take(), expected);
    EXPECT_EQ(log.takeCount("uinput virtual input device created"), 1);

    // A key still held is let go before the device goes.
    injector->injectKeyEvent(key(0x070004, true));
    recorder.take();
    injector.reset();
    EXPECT_EQ(recorder.take(), (Lines { "KEY 30 0", "SYN", "DEV_DESTROY" }));
}

TEST(InputInjectorUinputDeviceTest, CreationFailures)
{
    struct Case
    {
        const char* name;
        unsigned long failing_request;
        bool created;
        const char* line;
    } cases[] = {
        { "axis range", UI_ABS_SETUP, true, "UI_ABS_SETUP failed" },
        { "identity", UI_DEV_SETUP, false, "UI_DEV_SETUP failed" },
        { "creation", UI_DEV_CREATE, false, "UI_DEV_CREATE failed" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UinputRecorder recorder;
        ASSERT_TRUE(recorder.isReady());
        base::ScopedLogCapture log;
        std::unique_ptr<InputInjectorUinput> injector(
            InputInjectorUinput::create(nullptr, recorder.device(c.failing_request)));
        EXPECT_EQ(injector != nullptr, c.created);
        EXPECT_GE(log.takeCount(c.line), 1);
        injector.reset();
        // The opened device is taken down again either way.
        EXPECT_EQ(recorder.take().back(), "DEV_DESTROY");
    }

    base::ScopedLogCapture log;
    InputInjectorUinput::Device missing = UinputRecorder().device();
    missing.path = "/nonexistent/uinput";
    EXPECT_EQ(InputInjectorUinput::create(nullptr, missing), nullptr);
    EXPECT_EQ(log.takeCount("Unable to open /dev/uinput"), 1);
}

TEST_F(InputInjectorUinputTest, PointerPositionsScaleOverTheDesktop)
{
    // Before the screen is known only buttons and wheels are written.
    injector_->injectMouseEvent(mouse(10, 10, MouseEvent::LEFT_BUTTON));
    EXPECT_EQ(recorder_.take(), (Lines { "KEY 272 1", "SYN" }));
    injector_->setScreenInfo(QSize(1, 1080), QPoint(0, 0));
    injector_->injectMouseEvent(mouse(10, 10, MouseEvent::LEFT_BUTTON));
    EXPECT_EQ(recorder_.take(), (Lines { "SYN" }));

    struct Case
    {
        QSize desktop;
        QPoint offset;
        QPoint position;
        int abs_x;
        int abs_y;
    } cases[] = {
        { { 1920, 1080 }, { 0, 0 }, { 1919, 1079 }, 65535, 65535 },
        { { 1920, 1080 }, { 0, 0 }, { 960, 540 }, 32784, 32797 },
        { { 1920, 1080 }, { 0, 0 }, { -3, 2000 }, 0, 65535 },
        // The right half of a two-output desktop.
        { { 3840, 1080 }, { 1920, 0 }, { 0, 0 }, 32776, 0 },
        { { 3840, 1080 }, { 1920, 0 }, { 1919, 1079 }, 65535, 65535 },
        { { 3840, 1080 }, { 1920, 0 }, { 5000, 0 }, 65535, 0 },
    };
    for (const Case& c : cases)
    {
        injector_->setScreenInfo(c.desktop, c.offset);
        injector_->injectMouseEvent(mouse(c.position.x(), c.position.y(), MouseEvent::LEFT_BUTTON));
        EXPECT_EQ(recorder_.take(),
                  (Lines { "ABS 0 " + std::to_string(c.abs_x), "ABS 1 " + std::to_string(c.abs_y), "SYN" }))
            << c.position.x() << "," << c.position.y() << " on " << c.desktop.width();
    }
}

TEST_F(InputInjectorUinputTest, ButtonsWheelsAndKeys)
{
    injector_->injectMouseEvent(mouse(0, 0,
                                      MouseEvent::RIGHT_BUTTON | MouseEvent::FORWARD_BUTTON |
                                          MouseEvent::WHEEL_UP | MouseEvent::WHEEL_DOWN));
    EXPECT_EQ(recorder_.take(), (Lines { "KEY 273 1", "KEY 276 1", "REL 8 1", "SYN" }));
    injector_->injectMouseEvent(mouse(0, 0,
                                      MouseEvent::FORWARD_BUTTON | MouseEvent::WHEEL_DOWN |
                                          MouseEvent::WHEEL_LEFT | MouseEvent::WHEEL_RIGHT));
    EXPECT_EQ(recorder_.take(), (Lines { "KEY 273 0", "REL 8 -1", "REL 6 1", "SYN" }));
    injector_->injectMouseEvent(mouse(0, 0, MouseEvent::FORWARD_BUTTON | MouseEvent::WHEEL_LEFT));
    EXPECT_EQ(recorder_.take(), (Lines { "REL 6 -1", "SYN" }));

    injector_->injectKeyEvent(key(0x070004, true));  // A: native 38, kernel 30
    injector_->injectKeyEvent(key(0x070004, true));  // repeats are written again
    injector_->injectKeyEvent(key(0x0700e1, false)); // shift, never pressed
    EXPECT_EQ(recorder_.take(), (Lines { "KEY 30 1", "SYN", "KEY 30 1", "SYN", "KEY 42 0", "SYN" }));

    {
        base::ScopedLogCapture log;
        injector_->injectKeyEvent(key(0x0700ff, true));
        EXPECT_EQ(log.takeCount("Invalid key code: 459007"), 1);
        EXPECT_EQ(recorder_.take(), Lines());
    }

    injector_->releaseAllInput();
    EXPECT_EQ(recorder_.take(), (Lines { "KEY 30 0", "KEY 276 0", "SYN" }));
    injector_->releaseAllInput();
    EXPECT_EQ(recorder_.take(), (Lines { "SYN" }));
}

TEST_F(InputInjectorUinputTest, TextIsTypedOnTheUsLayout)
{
    proto::input::TextEvent text;
    text.set_text("Hi!");
    injector_->injectTextEvent(text);
    EXPECT_EQ(recorder_.take(),
              (Lines { "KEY 42 1", "KEY 35 1", "KEY 35 0", "KEY 42 0", "SYN", "KEY 23 1", "KEY 23 0", "SYN",
                       "KEY 42 1", "KEY 2 1", "KEY 2 0", "KEY 42 0", "SYN" }));

    base::ScopedLogCapture log;
    text.set_text("\xc3\xa9"); // é
    injector_->injectTextEvent(text);
    EXPECT_EQ(recorder_.take(), Lines());
    EXPECT_EQ(log.takeCount("Unmapped character for text injection: 233"), 1);

    // Text leaves the held keys alone.
    injector_->releaseAllInput();
    EXPECT_EQ(recorder_.take(), (Lines { "SYN" }));
}

TEST(InputInjectorUinputCharacterTest, UsLayoutTable)
{
    struct Case
    {
        uint32_t character;
        uint16_t key;
        bool shift;
    } cases[] = { { 'a', KEY_A, false },        { 'Z', KEY_Z, true },          { '0', KEY_0, false },
                  { '9', KEY_9, false },        { ' ', KEY_SPACE, false },     { '\n', KEY_ENTER, false },
                  { '\r', KEY_ENTER, false },   { '@', KEY_2, true },          { '_', KEY_MINUS, true },
                  { '|', KEY_BACKSLASH, true }, { '"', KEY_APOSTROPHE, true }, { '~', KEY_GRAVE, true },
                  { '?', KEY_SLASH, true },     { '.', KEY_DOT, false } };
    for (const Case& c : cases)
    {
        uint16_t key = 0;
        bool shift = !c.shift;
        ASSERT_TRUE(InputInjectorUinput::charToKey(c.character, &key, &shift)) << c.character;
        EXPECT_EQ(key, c.key) << c.character;
        EXPECT_EQ(shift, c.shift) << c.character;
    }
    uint16_t key;
    bool shift;
    EXPECT_FALSE(InputInjectorUinput::charToKey(0xE9, &key, &shift));
    EXPECT_FALSE(InputInjectorUinput::charToKey(0x7F, &key, &shift));
}

} // namespace host
