#ifndef HOST_UI_APPLICATION_H
#define HOST_UI_APPLICATION_H

#include "base/application/gui_application.h"

namespace host {

// The application object of the tray interface: the identity of the process, the user's theme and
// language, the two activation messages of a later start, and the one worker that links the tray
// to the service.
class Application final : public base::GuiApplication
{
    Q_OBJECT

public:
    static const char kActivateVisibleMessage[];
    static const char kActivateHiddenMessage[];

    Application(int& argc, char** argv, const QString& ipc_channel_id);
    ~Application() final;

    static Application* instance();

public slots:
    // In a later start: asks the running instance to show its window, or only to reconnect.
    void activate(bool hidden);

signals:
    void sig_activated(bool hidden);

private slots:
    void onMessageReceived(const QByteArray& message);
};

} // namespace host

#endif // HOST_UI_APPLICATION_H
