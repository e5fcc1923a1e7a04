#ifndef TESTING_CORE_APPLICATION_H
#define TESTING_CORE_APPLICATION_H

#include <QCoreApplication>

#include <chrono>
#include <functional>

namespace test {

// The process's QCoreApplication (with Qt's own dispatcher on the main thread), made on first use
// and kept until the process ends. Does nothing when an application object already exists.
QCoreApplication* ensureCoreApplication();

// Serves the calling thread's events until |condition| holds or |timeout| has passed; returns the
// condition's last value.
bool processEventsUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Sleeps in short steps until |condition| holds or |timeout| has passed, without serving events.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace test

#endif // TESTING_CORE_APPLICATION_H
