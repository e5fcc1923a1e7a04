#include "common/clipboard.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "base/logging/log_capture_test_support.h"

namespace common {
namespace {

using Format = std::pair<std::string, std::string>;

proto::clipboard::Event eventOf(const std::vector<Format>& formats)
{
    proto::clipboard::Event event;
    for (const auto& [mime_type, data] : formats)
    {
        proto::clipboard::Event_Format* format = event.add_format();
        format->set_mime_type(mime_type);
        format->set_data(data);
    }
    return event;
}

std::vector<Format> formatsOf(const proto::clipboard::Event& event)
{
    std::vector<Format> formats;
    for (const auto& format : event.format())
        formats.emplace_back(format.mime_type(), format.data());
    return formats;
}

// Records what reaches the platform side, and plays the local side's changes.
class RecordingClipboard : public Clipboard
{
public:
    RecordingClipboard() : Clipboard(nullptr) {}

    void localChange(proto::clipboard::Event event) { onData(std::move(event)); }

    std::vector<proto::clipboard::Event> set;
    bool initialised = false;

protected:
    void init() override { initialised = true; }
    void setData(const proto::clipboard::Event& event) override { set.push_back(event); }
};

const std::string kText = "text/plain; charset=UTF-8";

TEST(ClipboardTest, SanitisesBothDirections)
{
    struct Case
    {
        const char* name;
        std::vector<Format> in;
        std::vector<Format> out;
        int size_warnings;
    };
    const std::string mib(1024 * 1024, 'x');
    const Case cases[] = {
        { "priority order",
          { { "image/png", "p" }, { "text/html", "h" }, { kText, "t" } },
          { { kText, "t" }, { "text/html", "h" }, { "image/png", "p" } },
          0 },
        { "unsupported and near-miss types",
          { { "file-list", "f" },
            { "text/plain", "a" },
            { "text/plain;charset=UTF-8", "b" },
            { "image/svg+xml", "s" } },
          { { "image/svg+xml", "s" } },
          0 },
        { "first non-empty of a type",
          { { "text/html", "" }, { "text/html", "1" }, { "text/html", "2" } },
          { { "text/html", "1" } },
          0 },
        { "a later smaller format still fits",
          { { "text/html", std::string(1500000, 'h') },
            { "text/rtf", std::string(1000000, 'r') },
            { "text/csv", std::string(400000, 'c') } },
          { { "text/html", std::string(1500000, 'h') }, { "text/csv", std::string(400000, 'c') } },
          1 },
        { "exactly the limit",
          { { kText, mib }, { "text/html", mib } },
          { { kText, mib }, { "text/html", mib } },
          0 },
        { "one byte over", { { kText, mib }, { "text/html", mib + "!" } }, { { kText, mib } }, 1 },
        { "the oversized one is dropped first in line",
          { { "text/html", std::string(1000, 'h') }, { "text/html", std::string(2 * 1024 * 1024, 'h') } },
          { { "text/html", std::string(1000, 'h') } },
          0 },
        { "an oversized first of two",
          { { "text/html", std::string(3 * 1024 * 1024, 'h') }, { "text/html", "small" } },
          { { "text/html", "small" } },
          1 },
    };

    for (const Case& c : cases)
    {
        base::ScopedLogCapture log;
        RecordingClipboard clipboard;
        clipboard.injectClipboardEvent(eventOf(c.in));
        ASSERT_EQ(clipboard.set.size(), 1u) << c.name;
        EXPECT_TRUE(formatsOf(clipboard.set[0]) == c.out) << c.name;

        std::vector<proto::clipboard::Event> emitted;
        QObject::connect(&clipboard, &Clipboard::sig_clipboardEvent,
                         [&](const proto::clipboard::Event& event) { emitted.push_back(event); });
        clipboard.localChange(eventOf(c.in));
        ASSERT_EQ(emitted.size(), 1u) << c.name;
        EXPECT_TRUE(formatsOf(emitted[0]) == c.out) << c.name;
        EXPECT_EQ(log.takeCount("dropped by size limit"), 2 * c.size_warnings) << c.name;
    }
}

TEST(ClipboardTest, NothingLeft)
{
    RecordingClipboard clipboard;
    int emitted = 0;
    QObject::connect(&clipboard, &Clipboard::sig_clipboardEvent, [&] { ++emitted; });

    base::ScopedLogCapture log;
    clipboard.injectClipboardEvent(eventOf({ { "file-list", "x" } }));
    clipboard.injectClipboardEvent(eventOf({ { "image/png", std::string(3 * 1024 * 1024, 'p') } }));
    EXPECT_TRUE(clipboard.set.empty());
    EXPECT_EQ(log.takeCount("No supported formats in clipboard event"), 2);

    clipboard.localChange(eventOf({ { "file-list", "x" } }));
    clipboard.localChange(eventOf({ { kText, "" } }));
    EXPECT_EQ(emitted, 0);

    // Clearing reaches the platform as an event without formats.
    clipboard.clearClipboard();
    ASSERT_EQ(clipboard.set.size(), 1u);
    EXPECT_EQ(clipboard.set[0].format_size(), 0);

    clipboard.start();
    EXPECT_TRUE(clipboard.initialised);
}

TEST(ClipboardTest, FindFormatIsExact)
{
    const proto::clipboard::Event event = eventOf({ { "text/html", "1" }, { "text/html", "2" } });
    ASSERT_TRUE(Clipboard::findFormat(event, "text/html"));
    EXPECT_EQ(Clipboard::findFormat(event, "text/html")->data(), "1");
    EXPECT_FALSE(Clipboard::findFormat(event, "text/HTML"));
}

} // namespace
} // namespace common
