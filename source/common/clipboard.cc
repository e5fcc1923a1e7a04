#include "common/clipboard.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "common/clipboard_x11.h"

namespace common {

const char Clipboard::kMimeTypeFileList[] = "file-list";
const char Clipboard::kMimeTypeTextUtf8[] = "text/plain; charset=UTF-8";
const char Clipboard::kMimeTypeTextHtml[] = "text/html";
const char Clipboard::kMimeTypeTextRtf[] = "text/rtf";
const char Clipboard::kMimeTypeTextCsv[] = "text/csv";
const char Clipboard::kMimeTypeImagePng[] = "image/png";
const char Clipboard::kMimeTypeImageSvg[] = "image/svg+xml";

namespace {

// In the order the console receives them; "file-list" never crosses.
const std::array<std::string_view, 6> kSupportedMimeTypes = {
    Clipboard::kMimeTypeTextUtf8, Clipboard::kMimeTypeTextHtml, Clipboard::kMimeTypeTextRtf,
    Clipboard::kMimeTypeTextCsv,  Clipboard::kMimeTypeImagePng, Clipboard::kMimeTypeImageSvg
};

int formatPriority(std::string_view mime_type)
{
    if (mime_type == Clipboard::kMimeTypeFileList)
        return 0;
    for (size_t i = 0; i < kSupportedMimeTypes.size(); ++i)
    {
        if (mime_type == kSupportedMimeTypes[i])
            return static_cast<int>(i) + 1;
    }
    return 7;
}

bool isSupported(std::string_view mime_type)
{
    return std::find(kSupportedMimeTypes.begin(), kSupportedMimeTypes.end(), mime_type) !=
           kSupportedMimeTypes.end();
}

// The same rules for both directions: supported types only, one per type, in priority order,
// within the size limit.
proto::clipboard::Event sanitizedEvent(proto::clipboard::Event&& event)
{
    std::vector<proto::clipboard::Event_Format*> formats;
    for (proto::clipboard::Event_Format& format : *event.mutable_format())
    {
        if (isSupported(format.mime_type()))
            formats.push_back(&format);
    }
    std::stable_sort(formats.begin(), formats.end(), [](const auto* a, const auto* b) {
        return formatPriority(a->mime_type()) < formatPriority(b->mime_type());
    });

    proto::clipboard::Event result;
    size_t total = 0;
    for (proto::clipboard::Event_Format* format : formats)
    {
        if (format->data().empty())
            continue;
        if (Clipboard::findFormat(result, format->mime_type()))
            continue;
        if (total + format->data().size() > Clipboard::kMaxEventSize)
        {
            // A later, smaller format may still fit.
            LOG(WARNING) << "Clipboard format" << base::LogEscaped(format->mime_type()) << "with size"
                         << format->data().size() << "dropped by size limit";
            continue;
        }
        total += format->data().size();
        proto::clipboard::Event_Format* kept = result.add_format();
        kept->mutable_mime_type()->swap(*format->mutable_mime_type());
        kept->mutable_data()->swap(*format->mutable_data());
    }
    return result;
}

} // namespace

Clipboard::Clipboard(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<LocalFileEntry>();
    qRegisterMetaType<QList<LocalFileEntry>>();
}

Clipboard::~Clipboard() = default;

// static
Clipboard* Clipboard::create(QObject* parent)
{
    return new ClipboardX11(parent);
}

// static
const proto::clipboard::Event_Format* Clipboard::findFormat(const proto::clipboard::Event& event,
                                                            std::string_view mime_type)
{
    for (const proto::clipboard::Event_Format& format : event.format())
    {
        if (format.mime_type() == mime_type)
            return &format;
    }
    return nullptr;
}

void Clipboard::start()
{
    init();
}

void Clipboard::injectClipboardEvent(const proto::clipboard::Event& event)
{
    proto::clipboard::Event sanitized = sanitizedEvent(proto::clipboard::Event(event));
    if (sanitized.format_size() == 0)
    {
        LOG(ERROR) << "No supported formats in clipboard event";
        return;
    }
    setData(sanitized);
}

void Clipboard::clearClipboard()
{
    setData(proto::clipboard::Event());
}

void Clipboard::addFileData(int /* file_index */, const QByteArray& /* data */, bool /* is_last */) {}

void Clipboard::onData(proto::clipboard::Event&& event)
{
    proto::clipboard::Event sanitized = sanitizedEvent(std::move(event));
    if (sanitized.format_size() > 0)
        emit sig_clipboardEvent(sanitized);
}

} // namespace common
