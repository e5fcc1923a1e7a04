#ifndef COMMON_CLIPBOARD_X11_H
#define COMMON_CLIPBOARD_X11_H

#include <map>
#include <memory>
#include <string>

#include "common/clipboard.h"

class QSocketNotifier;
class QTimer;

typedef struct _XDisplay Display;

namespace base {
class XServerClipboard;
} // namespace base

namespace common {

// The clipboard of an X11 desktop: its own Xlib connection with the selection engine on it,
// pumped from the event loop, translating formats to X targets and back.
class ClipboardX11 final : public Clipboard
{
    Q_OBJECT

public:
    explicit ClipboardX11(QObject* parent);
    ~ClipboardX11() final;

protected:
    void init() final;
    void setData(const proto::clipboard::Event& event) final;

private:
    void onClipboardChanged(std::map<std::string, std::string>&& formats);
    void pumpXEvents();

    std::unique_ptr<base::XServerClipboard> x_server_clipboard_;
    QSocketNotifier* x_connection_notifier_ = nullptr;
    QTimer* tick_timer_ = nullptr;
    Display* display_ = nullptr;
};

} // namespace common

#endif // COMMON_CLIPBOARD_X11_H
