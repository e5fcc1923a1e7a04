#ifndef HOST_SERVICE_WORKERS_EVENT_LINES_TEST_SUPPORT_H
#define HOST_SERVICE_WORKERS_EVENT_LINES_TEST_SUPPORT_H

#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>

namespace host {

// What a worker signalled, written down as short lines by its thread and read by the test's.
class EventLines
{
public:
    void record(const QString& line);
    QStringList take();
    bool waitFor(const QString& line, std::chrono::milliseconds timeout = std::chrono::seconds(60));

private:
    std::mutex mutex_;
    QStringList lines_;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_EVENT_LINES_TEST_SUPPORT_H
