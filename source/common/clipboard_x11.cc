#include "common/clipboard_x11.h"

#include <QSocketNotifier>
#include <QString>
#include <QStringDecoder>
#include <QTimer>

#include <array>
#include <vector>

#include "base/linux/x_server_clipboard.h"
#include "base/logging/logging.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace common {

namespace {

// The MIME types that are X target names as they stand.
const std::array<const char*, 5> kMimeTargets = { Clipboard::kMimeTypeTextHtml, Clipboard::kMimeTypeTextRtf,
                                                  Clipboard::kMimeTypeTextCsv, Clipboard::kMimeTypeImagePng,
                                                  Clipboard::kMimeTypeImageSvg };

constexpr char kUtf8StringTarget[] = "UTF8_STRING";
constexpr char kStringTarget[] = "STRING";
constexpr int kTickIntervalMs = 1000;

bool isValidUtf8(const std::string& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

} // namespace

ClipboardX11::ClipboardX11(QObject* parent) : Clipboard(parent) {}

ClipboardX11::~ClipboardX11()
{
    // Closing the connection removes the engine's window and its ownership on the server.
    if (display_)
        XCloseDisplay(display_);
    x_server_clipboard_.reset();
}

void ClipboardX11::init()
{
    display_ = XOpenDisplay(nullptr);
    if (!display_)
    {
        LOG(ERROR) << "Couldn't open X display";
        return;
    }

    // Also the order in which a capture fetches them.
    std::vector<std::string> targets = { kUtf8StringTarget, kStringTarget };
    for (const char* mime_type : kMimeTargets)
        targets.emplace_back(mime_type);

    x_server_clipboard_ = std::make_unique<base::XServerClipboard>();
    x_server_clipboard_->init(display_, targets, [this](std::map<std::string, std::string>&& formats) {
        onClipboardChanged(std::move(formats));
    });

    x_connection_notifier_ = new QSocketNotifier(ConnectionNumber(display_), QSocketNotifier::Read, this);
    connect(x_connection_notifier_, &QSocketNotifier::activated, this, &ClipboardX11::pumpXEvents);

    tick_timer_ = new QTimer(this);
    connect(tick_timer_, &QTimer::timeout, this, [this] {
        pumpXEvents();
        x_server_clipboard_->onTick();
    });
    tick_timer_->start(kTickIntervalMs);

    pumpXEvents();
}

void ClipboardX11::setData(const proto::clipboard::Event& event)
{
    if (!x_server_clipboard_)
        return;

    if (event.format_size() == 0)
    {
        x_server_clipboard_->setClipboard({});
        pumpXEvents();
        return;
    }

    std::map<std::string, std::string> content;
    if (const proto::clipboard::Event_Format* text = findFormat(event, kMimeTypeTextUtf8))
        content[kUtf8StringTarget] = text->data();
    for (const char* mime_type : kMimeTargets)
    {
        if (const proto::clipboard::Event_Format* format = findFormat(event, mime_type))
            content[mime_type] = format->data();
    }
    if (content.empty())
        return;

    x_server_clipboard_->setClipboard(std::move(content));
    pumpXEvents();
}

void ClipboardX11::onClipboardChanged(std::map<std::string, std::string>&& formats)
{
    std::string text;
    if (auto utf8 = formats.find(kUtf8StringTarget); utf8 != formats.end())
    {
        text = utf8->second;
    }
    else if (auto latin = formats.find(kStringTarget); latin != formats.end())
    {
        if (!isValidUtf8(latin->second))
        {
            latin->second =
                QString::fromLatin1(latin->second.data(), static_cast<qsizetype>(latin->second.size()))
                    .toStdString();
        }
        text = latin->second;
    }

    proto::clipboard::Event event;
    if (!text.empty())
    {
        proto::clipboard::Event_Format* format = event.add_format();
        format->set_mime_type(kMimeTypeTextUtf8);
        format->set_data(std::move(text));
    }
    for (const char* mime_type : kMimeTargets)
    {
        auto bytes = formats.find(mime_type);
        if (bytes == formats.end() || bytes->second.empty())
            continue;
        proto::clipboard::Event_Format* format = event.add_format();
        format->set_mime_type(mime_type);
        format->set_data(std::move(bytes->second));
    }
    onData(std::move(event));
}

void ClipboardX11::pumpXEvents()
{
    if (!display_ || !x_server_clipboard_)
        return;
    // XPending also flushes what the engine wrote.
    while (XPending(display_))
    {
        XEvent event;
        XNextEvent(display_, &event);
        x_server_clipboard_->processXEvent(&event);
    }
}

} // namespace common
