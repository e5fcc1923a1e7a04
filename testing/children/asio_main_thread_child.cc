// Runs a process's main thread on the asio-based dispatcher, as the service does: an asio timer and
// a Qt timer must both fire and QCoreApplication::quit() must end the loop. Exit code 0 on success.
#include "base/threading/asio_event_dispatcher.h"

#include <QCoreApplication>
#include <QTimer>

#include <asio/steady_timer.hpp>

int main(int argc, char** argv)
{
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);
    if (!qobject_cast<base::AsioEventDispatcher*>(QCoreApplication::eventDispatcher()))
        return 2;

    bool asio_fired = false;
    bool qt_fired = false;
    auto quit_when_both = [&]() {
        if (asio_fired && qt_fired)
            QCoreApplication::quit();
    };

    asio::steady_timer timer(base::AsioEventDispatcher::ioContext());
    timer.expires_after(std::chrono::milliseconds(50));
    timer.async_wait([&](const std::error_code& error) {
        asio_fired = !error;
        quit_when_both();
    });
    QTimer::singleShot(20, [&]() {
        qt_fired = true;
        quit_when_both();
    });
    QTimer::singleShot(10000, []() { QCoreApplication::exit(3); });

    const int result = application.exec();
    if (result != 0)
        return result;
    return asio_fired && qt_fired ? 0 : 4;
}
