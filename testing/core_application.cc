#include "testing/core_application.h"

#include <QThread>

namespace test {

namespace {

constexpr std::chrono::milliseconds kPollStep { 5 };

template <typename Step>
bool repeatUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout, Step step)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        step();
    }
    return true;
}

} // namespace

QCoreApplication* ensureCoreApplication()
{
    if (QCoreApplication* existing = QCoreApplication::instance())
        return existing;

    static int argc = 1;
    static char name[] = "telvo_tests";
    static char* argv[] = { name, nullptr };
    // Reachable from a static for the whole run, so leak checkers do not count it.
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    return application;
}

bool processEventsUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return repeatUntil(condition, timeout, []() {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(kPollStep.count());
    });
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return repeatUntil(condition, timeout, []() { QThread::msleep(kPollStep.count()); });
}

} // namespace test
