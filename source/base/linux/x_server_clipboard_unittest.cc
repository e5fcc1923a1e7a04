#include "base/linux/x_server_clipboard.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <poll.h>

#include "base/logging/log_capture_test_support.h"
#include "testing/x11_test_support.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace base {
namespace {

using Content = XServerClipboard::Content;

const std::vector<std::string> kTargets = { "UTF8_STRING", "STRING",    "text/html",    "text/rtf",
                                            "text/csv",    "image/png", "image/svg+xml" };

std::string patternBytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 997) & 0xff);
    return bytes;
}

// Another application's CLIPBOARD, on a connection of its own: it answers TARGETS and its formats,
// in INCR pieces when asked to, and can stall or overfill them.
class FakeSelectionOwner
{
public:
    struct Options
    {
        Content formats;
        size_t incr_piece = 0;       // 0: every format in one property
        int stall_after_pieces = -1; // stop sending after this many pieces
        bool refuse_targets = false;
        long announced = -1; // the INCR length announced, -1 for the real one
    };

    FakeSelectionOwner(const QString& display, Options options)
        : display_(XOpenDisplay(display.toLocal8Bit().constData())), options_(std::move(options))
    {
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
        targets_ = XInternAtom(display_, "TARGETS", False);
        incr_ = XInternAtom(display_, "INCR", False);
        // Ownership needs a real time: take it from a property change.
        XSelectInput(display_, window_, PropertyChangeMask);
        XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>("x"), 1);
        XEvent event;
        XWindowEvent(display_, window_, PropertyChangeMask, &event);
        XSetSelectionOwner(display_, clipboard_, window_, event.xproperty.time);
        XSync(display_, False);
    }
    ~FakeSelectionOwner() { XCloseDisplay(display_); }

    int fd() const { return ConnectionNumber(display_); }
    int requests(const std::string& target) const
    {
        auto it = requests_.find(target);
        return it == requests_.end() ? 0 : it->second;
    }

    void pump()
    {
        while (XPending(display_))
        {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == SelectionRequest)
                answer(event.xselectionrequest);
            else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete)
                continueIncr(event.xproperty.window, event.xproperty.atom);
        }
        XFlush(display_);
    }

private:
    void answer(const XSelectionRequestEvent& request)
    {
        char* name_chars = XGetAtomName(display_, request.target);
        const std::string name = name_chars ? name_chars : "";
        XFree(name_chars);
        ++requests_[name];

        XEvent reply {};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        reply.xselection.property = request.property;

        auto format = options_.formats.find(name);
        if (request.target == targets_ && !options_.refuse_targets)
        {
            std::vector<Atom> atoms = { targets_ };
            for (const auto& [format_name, bytes] : options_.formats)
                atoms.push_back(XInternAtom(display_, format_name.c_str(), False));
            XChangeProperty(display_, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(atoms.data()),
                            static_cast<int>(atoms.size()));
        }
        else if (format == options_.formats.end() || request.target == targets_)
        {
            reply.xselection.property = None;
        }
        else if (options_.incr_piece == 0)
        {
            // In appended parts, so that more than one request can carry a format past 16 MiB.
            const std::string& bytes = format->second;
            constexpr size_t kPart = 4 * 1024 * 1024;
            XChangeProperty(display_, request.requestor, request.property, request.target, 8, PropModeReplace,
                            nullptr, 0);
            for (size_t offset = 0; offset < bytes.size(); offset += kPart)
            {
                const size_t part = std::min(kPart, bytes.size() - offset);
                XChangeProperty(display_, request.requestor, request.property, request.target, 8,
                                PropModeAppend, reinterpret_cast<const unsigned char*>(bytes.data() + offset),
                                static_cast<int>(part));
            }
        }
        else
        {
            incr_ = XInternAtom(display_, "INCR", False);
            XSelectInput(display_, request.requestor, PropertyChangeMask);
            const long length =
                options_.announced >= 0 ? options_.announced : static_cast<long>(format->second.size());
            XChangeProperty(display_, request.requestor, request.property, incr_, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&length), 1);
            transfer_ = { request.requestor, request.property, request.target, format->second, 0, 0, true };
        }
        XSendEvent(display_, request.requestor, False, 0, &reply);
    }

    void continueIncr(Window window, Atom property)
    {
        if (!transfer_.active || window != transfer_.requestor || property != transfer_.property)
            return;
        if (options_.stall_after_pieces >= 0 && transfer_.pieces >= options_.stall_after_pieces)
            return;
        const size_t piece = std::min(options_.incr_piece, transfer_.bytes.size() - transfer_.offset);
        XChangeProperty(display_, window, property, transfer_.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(transfer_.bytes.data() + transfer_.offset),
                        static_cast<int>(piece));
        transfer_.offset += piece;
        ++transfer_.pieces;
        if (piece == 0)
            transfer_.active = false;
    }

    struct Transfer
    {
        Window requestor = 0;
        Atom property = 0;
        Atom target = 0;
        std::string bytes;
        size_t offset = 0;
        int pieces = 0;
        bool active = false;
    };

    Display* display_;
    Options options_;
    Window window_;
    Atom clipboard_;
    Atom targets_;
    Atom incr_;
    Transfer transfer_;
    std::map<std::string, int> requests_;
};

class XServerClipboardTest : public testing_support::XvfbTest
{
protected:
    void SetUp() override
    {
        testing_support::XvfbTest::SetUp();
        display_ = XOpenDisplay(xvfb()->displayName().toLocal8Bit().constData());
        ASSERT_TRUE(display_);
        engine_ = std::make_unique<XServerClipboard>([this] { return now_; });
        engine_->init(display_, kTargets,
                      [this](Content&& formats) { captures_.push_back(std::move(formats)); });
        // The server has the engine's requests before any other client acts.
        XSync(display_, False);
    }
    void TearDown() override
    {
        owner_.reset();
        engine_.reset();
        if (display_)
            XCloseDisplay(display_);
        testing_support::XvfbTest::TearDown();
    }

    void pumpOnce(int wait_ms)
    {
        std::vector<pollfd> fds = { { ConnectionNumber(display_), POLLIN, 0 } };
        if (owner_)
            fds.push_back({ owner_->fd(), POLLIN, 0 });
        poll(fds.data(), fds.size(), wait_ms);
        while (XPending(display_))
        {
            XEvent event;
            XNextEvent(display_, &event);
            engine_->processXEvent(&event);
        }
        XFlush(display_);
        if (owner_)
            owner_->pump();
    }

    bool pumpUntil(const std::function<bool()>& condition, int timeout_ms = 20000)
    {
        for (int waited = 0; waited < timeout_ms; waited += 5)
        {
            pumpOnce(5);
            if (condition())
                return true;
        }
        return condition();
    }

    // Runs xclip against the display while the engine is served; its output, or nothing.
    std::optional<QByteArray> xclip(const QStringList& arguments, const QByteArray& input = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", xvfb()->displayName());
        process.setProcessEnvironment(environment);
        process.start("xclip", arguments);
        if (!process.waitForStarted(10000))
        {
            ADD_FAILURE() << "xclip (package xclip) did not start";
            return std::nullopt;
        }
        if (!input.isEmpty())
        {
            process.write(input);
            process.waitForBytesWritten(10000);
        }
        process.closeWriteChannel();
        QByteArray output;
        pumpUntil([&] {
            process.waitForReadyRead(0);
            output += process.readAllStandardOutput();
            return process.state() == QProcess::NotRunning;
        });
        output += process.readAllStandardOutput();
        if (process.state() != QProcess::NotRunning)
        {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "xclip did not end";
            return std::nullopt;
        }
        if (process.exitCode() != 0)
            return std::nullopt;
        return output;
    }

    void startOwner(FakeSelectionOwner::Options options)
    {
        owner_ = std::make_unique<FakeSelectionOwner>(xvfb()->displayName(), std::move(options));
    }

    Display* display_ = nullptr;
    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
    std::vector<Content> captures_;
    std::unique_ptr<XServerClipboard> engine_;
    std::unique_ptr<FakeSelectionOwner> owner_;
};

TEST_F(XServerClipboardTest, ServesTextAndDerivesString)
{
    engine_->setClipboard({ { "UTF8_STRING", "h\xc3\xa9llo" } });
    EXPECT_EQ(xclip({ "-o", "-selection", "clipboard", "-t", "TARGETS" }),
              QByteArray("TIMESTAMP\nTARGETS\nUTF8_STRING\nSTRING\n"));
    EXPECT_EQ(xclip({ "-o", "-selection", "clipboard" }), QByteArray("h\xc3\xa9llo"));
    EXPECT_EQ(xclip({ "-o", "-selection", "primary", "-t", "STRING" }), QByteArray("h\xe9llo"));
    // Kept once derived: now in its sorted place.
    EXPECT_EQ(xclip({ "-o", "-selection", "clipboard", "-t", "TARGETS" }),
              QByteArray("TIMESTAMP\nTARGETS\nSTRING\nUTF8_STRING\n"));
    EXPECT_FALSE(xclip({ "-o", "-selection", "clipboard", "-t", "text/html" }));

    // Beyond Latin-1 the bytes go unchanged.
    engine_->setClipboard({ { "UTF8_STRING", "\xd0\x96" } });
    EXPECT_EQ(xclip({ "-o", "-selection", "clipboard", "-t", "STRING" }), QByteArray("\xd0\x96"));

    // Nothing to offer: owned, and every data request refused.
    engine_->setClipboard({});
    EXPECT_EQ(xclip({ "-o", "-selection", "clipboard", "-t", "TARGETS" }),
              QByteArray("TIMESTAMP\nTARGETS\n"));
    EXPECT_FALSE(xclip({ "-o", "-selection", "clipboard" }));
    EXPECT_TRUE(captures_.empty());
}

TEST_F(XServerClipboardTest, ServesLargeContentInPieces)
{
    for (size_t size :
         { XServerClipboard::kMaxPropertySize, XServerClipboard::kMaxPropertySize + 1, size_t(700000) })
    {
        const std::string bytes = patternBytes(size);
        engine_->setClipboard({ { "image/png", bytes } });
        const auto read = xclip({ "-o", "-selection", "clipboard", "-t", "image/png" });
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(read->size(), qsizetype(size));
        EXPECT_TRUE(*read == QByteArray::fromStdString(bytes)) << size;
    }
}

TEST_F(XServerClipboardTest, CapturesAnotherApplicationOnce)
{
    engine_->setClipboard({ { "UTF8_STRING", "from the console" } });
    pumpOnce(50);
    // Its own ownership change is not read back.
    EXPECT_TRUE(captures_.empty());

    QProcess owner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", xvfb()->displayName());
    owner.setProcessEnvironment(environment);
    owner.start("xclip", { "-quiet", "-i", "-selection", "clipboard" });
    ASSERT_TRUE(owner.waitForStarted(10000)) << "xclip (package xclip) did not start";
    owner.write("typed \xc3\xa9 here");
    owner.waitForBytesWritten(10000);
    owner.closeWriteChannel();

    ASSERT_TRUE(pumpUntil([&] { return !captures_.empty(); }));
    EXPECT_EQ(captures_[0], (Content { { "UTF8_STRING", "typed \xc3\xa9 here" } }));

    // PRIMARY, still the engine's, now answers with the captured text.
    EXPECT_EQ(xclip({ "-o", "-selection", "primary" }), QByteArray("typed \xc3\xa9 here"));
    owner.kill();
    owner.waitForFinished(5000);
}

TEST_F(XServerClipboardTest, CaptureFetchesTheConfiguredTargetsInOrder)
{
    startOwner({ .formats = { { "text/html", "<b>x</b>" },
                              { "STRING", "latin" },
                              { "UTF8_STRING", "utf" },
                              { "application/x-other", "?" } } });
    ASSERT_TRUE(pumpUntil([&] { return !captures_.empty(); }));
    EXPECT_EQ(captures_[0], (Content { { "UTF8_STRING", "utf" }, { "text/html", "<b>x</b>" } }));
    // STRING is skipped beside UTF8_STRING.
    EXPECT_EQ(owner_->requests("STRING"), 0);
}

TEST_F(XServerClipboardTest, RefusedTargetsLeaveTheStringFallback)
{
    startOwner({ .formats = { { "STRING", "plain" } }, .refuse_targets = true });
    ASSERT_TRUE(pumpUntil([&] { return !captures_.empty(); }));
    EXPECT_EQ(captures_[0], (Content { { "STRING", "plain" } }));
}

TEST_F(XServerClipboardTest, IncomingIncrAndItsLimits)
{
    ScopedLogCapture log;
    const std::string large = patternBytes(1024 * 1024 + 7);
    startOwner({ .formats = { { "text/html", large }, { "UTF8_STRING", "t" } }, .incr_piece = 65536 });
    ASSERT_TRUE(pumpUntil([&] { return !captures_.empty(); }));
    EXPECT_EQ(captures_[0].at("text/html").size(), large.size());
    EXPECT_TRUE(captures_[0].at("text/html") == large);

    // Exactly the limit is taken; one byte more drops that format only.
    captures_.clear();
    const std::string limit = patternBytes(XServerClipboard::kMaxIncomingSize);
    startOwner(
        { .formats = { { "image/png", limit }, { "UTF8_STRING", "t" } }, .incr_piece = 4 * 1024 * 1024 });
    ASSERT_TRUE(pumpUntil([&] { return !captures_.empty(); }, 60000));
    EXPECT_EQ(captures_[0].at("image/png").size(), limit.size());

    captures_.clear();
    startOwner({ .formats = { { "image/png", limit + "!" }, { "UTF8_STRING", "t" } },
                 .incr_piece = 4 * 1024 * 1024 });
    ASSERT_TRUE(pumpUntil([&] { return !captures_.empty(); }, 60000));
    EXPECT_EQ(captures_[0], (Content { { "UTF8_STRING", "t" } }));
    EXPECT_EQ(log.takeCount("Incoming INCR transfer exceeds"), 1);

    // An announced length past the limit is refused before any piece; the STRING fallback follows.
    captures_.clear();
    startOwner({ .formats = { { "image/png", "small" } },
                 .incr_piece = 2,
                 .announced = long(XServerClipboard::kMaxIncomingSize) + 1 });
    ASSERT_TRUE(pumpUntil([&] { return owner_->requests("STRING") == 1; }));
    pumpOnce(50);
    EXPECT_TRUE(captures_.empty());
    EXPECT_EQ(log.takeCount("Incoming INCR transfer exceeds"), 1);
}

TEST_F(XServerClipboardTest, OversizedSinglePropertyIsDropped)
{
    ScopedLogCapture log;
    startOwner({ .formats = { { "image/png", patternBytes(XServerClipboard::kMaxIncomingSize + 1) },
                              { "UTF8_STRING", "t" } } });
    ASSERT_TRUE(pumpUntil([&] { return !captures_.empty(); }, 60000));
    EXPECT_EQ(captures_[0], (Content { { "UTF8_STRING", "t" } }));
    EXPECT_EQ(log.takeCount("Selection reply exceeds"), 1);
}

TEST_F(XServerClipboardTest, StalledCaptureEndsWithWhatItHas)
{
    ScopedLogCapture log;
    startOwner({ .formats = { { "UTF8_STRING", "t" }, { "text/html", patternBytes(100) } },
                 .incr_piece = 10,
                 .stall_after_pieces = 3 });
    ASSERT_TRUE(pumpUntil([&] { return owner_->requests("text/html") == 1; }));
    pumpOnce(100);

    now_ += std::chrono::seconds(9);
    engine_->onTick();
    EXPECT_TRUE(captures_.empty());
    now_ += std::chrono::seconds(1);
    engine_->onTick();
    ASSERT_EQ(captures_.size(), 1u);
    EXPECT_EQ(captures_[0], (Content { { "UTF8_STRING", "t" } }));
    EXPECT_EQ(log.takeCount("Capture session made no progress for"), 1);
}

TEST_F(XServerClipboardTest, StalledRequestorIsDropped)
{
    ScopedLogCapture log;
    engine_->setClipboard({ { "image/png", patternBytes(XServerClipboard::kMaxPropertySize * 3) } });

    // A requestor that never deletes the INCR property.
    Display* requestor = client()->display();
    const Window window = XCreateSimpleWindow(requestor, client()->root(), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(requestor, XInternAtom(requestor, "CLIPBOARD", False),
                      XInternAtom(requestor, "image/png", False), XInternAtom(requestor, "DATA", False),
                      window, CurrentTime);
    XSync(requestor, False);
    pumpOnce(100);

    now_ += std::chrono::seconds(30);
    engine_->onTick();
    EXPECT_EQ(log.takeCount("Dropping stalled outgoing INCR transfer"), 0);
    now_ += std::chrono::seconds(1);
    engine_->onTick();
    EXPECT_EQ(log.takeCount("Dropping stalled outgoing INCR transfer"), 1);
}

TEST(XServerClipboardInertTest, WithoutXFixes)
{
    auto xvfb = testing_support::startXvfb({ "-extension", "XFIXES" });
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    Display* display = XOpenDisplay(xvfb->displayName().toLocal8Bit().constData());
    ASSERT_TRUE(display);
    {
        ScopedLogCapture log;
        XServerClipboard engine;
        engine.init(display, kTargets, [](Content&&) {});
        EXPECT_EQ(log.takeCount("X server does not support XFixes"), 1);
        engine.setClipboard({ { "UTF8_STRING", "x" } });
        EXPECT_EQ(XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)), 0u);
        engine.onTick();
    }
    XCloseDisplay(display);
}

} // namespace
} // namespace base
