#include "common/clipboard_x11.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "base/logging/log_capture_test_support.h"
#include "testing/core_application.h"
#include "testing/x11_test_support.h"

namespace common {
namespace {

using Format = std::pair<std::string, std::string>;

std::vector<Format> formatsOf(const proto::clipboard::Event& event)
{
    std::vector<Format> formats;
    for (const auto& format : event.format())
        formats.emplace_back(format.mime_type(), format.data());
    return formats;
}

const std::string kText = "text/plain; charset=UTF-8";

class ClipboardX11Test : public testing_support::XvfbTest
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        testing_support::XvfbTest::SetUp();
        clipboard_.reset(Clipboard::create(nullptr));
        QObject::connect(clipboard_.get(), &Clipboard::sig_clipboardEvent,
                         [this](const proto::clipboard::Event& event) { events_.push_back(event); });
        clipboard_->start();
    }
    void TearDown() override
    {
        for (auto& owner : owners_)
        {
            owner->kill();
            owner->waitForFinished(5000);
        }
        owners_.clear();
        clipboard_.reset();
        testing_support::XvfbTest::TearDown();
    }

    // xclip reading a selection while the clipboard's event loop runs.
    std::optional<QByteArray> paste(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", xvfb()->displayName());
        process.setProcessEnvironment(environment);
        process.start("xclip", QStringList { "-o" } + arguments);
        if (!process.waitForStarted(10000))
        {
            ADD_FAILURE() << "xclip (package xclip) did not start";
            return std::nullopt;
        }
        test::processEventsUntil([&] { return process.state() == QProcess::NotRunning; },
                                 std::chrono::seconds(20));
        if (process.state() != QProcess::NotRunning || process.exitCode() != 0)
        {
            process.kill();
            process.waitForFinished(5000);
            return std::nullopt;
        }
        return process.readAllStandardOutput();
    }

    // xclip owning CLIPBOARD with the given bytes under one target, until the test ends.
    void copy(const QString& target, const QByteArray& bytes)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", xvfb()->displayName());
        process->setProcessEnvironment(environment);
        process->start("xclip", { "-quiet", "-i", "-selection", "clipboard", "-t", target });
        ASSERT_TRUE(process->waitForStarted(10000)) << "xclip (package xclip) did not start";
        process->write(bytes);
        process->waitForBytesWritten(10000);
        process->closeWriteChannel();
        owners_.push_back(std::move(process));
    }

    std::unique_ptr<Clipboard> clipboard_;
    std::vector<proto::clipboard::Event> events_;
    std::vector<std::unique_ptr<QProcess>> owners_;
};

TEST_F(ClipboardX11Test, ConsoleContentReachesLocalApplications)
{
    proto::clipboard::Event event;
    auto* text = event.add_format();
    text->set_mime_type(kText);
    text->set_data("caf\xc3\xa9");
    auto* html = event.add_format();
    html->set_mime_type("text/html");
    html->set_data("<i>caf\xc3\xa9</i>");
    clipboard_->injectClipboardEvent(event);

    EXPECT_EQ(paste({ "-selection", "clipboard" }), QByteArray("caf\xc3\xa9"));
    EXPECT_EQ(paste({ "-selection", "clipboard", "-t", "STRING" }), QByteArray("caf\xe9"));
    EXPECT_EQ(paste({ "-selection", "primary", "-t", "text/html" }), QByteArray("<i>caf\xc3\xa9</i>"));

    // Its own content is not sent back.
    test::processEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(events_.empty());

    // Cleared: owned, with nothing to paste.
    clipboard_->clearClipboard();
    EXPECT_FALSE(paste({ "-selection", "clipboard" }));
    EXPECT_FALSE(paste({ "-selection", "primary" }));
}

TEST_F(ClipboardX11Test, LocalCopiesReachTheConsole)
{
    copy("UTF8_STRING", "\xd0\x96 text");
    ASSERT_TRUE(test::processEventsUntil([&] { return !events_.empty(); }));
    EXPECT_TRUE(formatsOf(events_[0]) == std::vector<Format>({ { kText, "\xd0\x96 text" } }));

    // Latin-1 STRING becomes UTF-8.
    copy("STRING", "caf\xe9");
    ASSERT_TRUE(test::processEventsUntil([&] { return events_.size() == 2; }));
    EXPECT_TRUE(formatsOf(events_[1]) == std::vector<Format>({ { kText, "caf\xc3\xa9" } }));

    // Valid UTF-8 under STRING goes unchanged.
    copy("STRING", "caf\xc3\xa9");
    ASSERT_TRUE(test::processEventsUntil([&] { return events_.size() == 3; }));
    EXPECT_TRUE(formatsOf(events_[2]) == std::vector<Format>({ { kText, "caf\xc3\xa9" } }));

    // xclip answers the STRING fallback with its bytes too.
    copy("image/png", QByteArray(300000, 'p'));
    ASSERT_TRUE(test::processEventsUntil([&] { return events_.size() == 4; }));
    EXPECT_TRUE(formatsOf(events_[3]) == std::vector<Format>({ { kText, std::string(300000, 'p') },
                                                               { "image/png", std::string(300000, 'p') } }));
}

TEST_F(ClipboardX11Test, OversizedLocalCopyIsNotSent)
{
    base::ScopedLogCapture log;
    copy("image/png", QByteArray(3 * 1024 * 1024, 'p'));
    // Its bytes come as the STRING fallback too: both are dropped.
    int warnings = 0;
    ASSERT_TRUE(
        test::processEventsUntil([&] { return (warnings += log.takeCount("dropped by size limit")) == 2; }));
    EXPECT_TRUE(events_.empty());
}

TEST(ClipboardX11NoDisplayTest, StaysInert)
{
    testing_support::ScopedDisplayVariable display(":4997");
    base::ScopedLogCapture log;
    std::unique_ptr<Clipboard> clipboard(Clipboard::create(nullptr));
    clipboard->start();
    EXPECT_EQ(log.takeCount("Couldn't open X display"), 1);
    clipboard->clearClipboard();
}

} // namespace
} // namespace common
