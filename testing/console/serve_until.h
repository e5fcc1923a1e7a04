#ifndef TESTING_CONSOLE_SERVE_UNTIL_H
#define TESTING_CONSOLE_SERVE_UNTIL_H

#include <chrono>
#include <functional>

namespace testing_support {

// Serves the calling thread's loop until |condition| holds, false when |timeout| passes first.
// The thread sleeps until an event comes, so a waiting test or console keeps no processor busy
// and reads as soon as something arrives. |condition| is looked at after every event and at
// least every 100 ms.
bool serveUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

} // namespace testing_support

#endif // TESTING_CONSOLE_SERVE_UNTIL_H
