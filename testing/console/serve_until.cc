#include "testing/console/serve_until.h"

#include <QCoreApplication>
#include <QTimer>

namespace testing_support {

bool serveUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Wakes the loop now and then, so the deadline is seen while nothing comes.
    QTimer wake;
    wake.start(100);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Deferred deletions (finished authenticators, closed channels) wait for the loop otherwise.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace testing_support
