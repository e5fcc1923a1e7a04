#ifndef COMMON_CLIPBOARD_H
#define COMMON_CLIPBOARD_H

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <string_view>

#include "proto/desktop_clipboard.h"

namespace common {

// One local file offered through the clipboard. The four values travel with the entry and match
// the size and times of a file-list entry; nothing here reads them.
struct LocalFileEntry
{
    QString path;
    bool is_dir = false;
    int64_t file_size = 0;
    int64_t create_time = 0;
    int64_t access_time = 0;
    int64_t modify_time = 0;
};

// Keeps the local desktop's clipboard and the console's in step: decides which formats may cross,
// in which order and up to which size, in both directions. Platforms fill in init and setData.
class Clipboard : public QObject
{
    Q_OBJECT

public:
    static const char kMimeTypeFileList[];
    static const char kMimeTypeTextUtf8[];
    static const char kMimeTypeTextHtml[];
    static const char kMimeTypeTextRtf[];
    static const char kMimeTypeTextCsv[];
    static const char kMimeTypeImagePng[];
    static const char kMimeTypeImageSvg[];

    // The formats of one event that stay, their data together.
    static constexpr size_t kMaxEventSize = 2 * 1024 * 1024;

    explicit Clipboard(QObject* parent);
    ~Clipboard() override;

    // The platform's clipboard; never null. A display that cannot be opened leaves it inert.
    static Clipboard* create(QObject* parent);

    // The first format of exactly this MIME type, or null.
    static const proto::clipboard::Event_Format* findFormat(const proto::clipboard::Event& event,
                                                            std::string_view mime_type);

public slots:
    void start();
    void injectClipboardEvent(const proto::clipboard::Event& event);
    void clearClipboard();
    // Chunks of a file the console sent; no platform here consumes them.
    virtual void addFileData(int file_index, const QByteArray& data, bool is_last);

signals:
    // The local clipboard changed; the event is already sanitised.
    void sig_clipboardEvent(const proto::clipboard::Event& event);
    void sig_fileDataRequest(int file_index);
    void sig_localFileListChanged(const QList<common::LocalFileEntry>& files);

protected:
    virtual void init() = 0;
    // An event without formats clears what the local side offers.
    virtual void setData(const proto::clipboard::Event& event) = 0;

    // The local clipboard changed.
    void onData(proto::clipboard::Event&& event);
};

} // namespace common

Q_DECLARE_METATYPE(common::LocalFileEntry)

#endif // COMMON_CLIPBOARD_H
