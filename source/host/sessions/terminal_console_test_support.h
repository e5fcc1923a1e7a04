#ifndef HOST_SESSIONS_TERMINAL_CONSOLE_TEST_SUPPORT_H
#define HOST_SESSIONS_TERMINAL_CONSOLE_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>

#include <chrono>
#include <functional>

#include "base/codec/zstd_stream_decoder_test_support.h"
#include "proto/terminal.pb.h"
#include "testing/console/scripted_console.h"

namespace host {

// The console's end of a terminal over a logged-in scripted console: results, and the shell's
// output decompressed as one stream.
class TerminalReader
{
public:
    static constexpr std::chrono::seconds kTimeout { 60 };

    explicit TerminalReader(testing_support::ScriptedConsole* console) : console_(console) {}

    void send(const proto::terminal::ClientToHost& message);
    void logIn(const std::string& user_name, const std::string& password);
    void type(const QByteArray& text);

    // Serves the thread's events, taking what arrives, until |condition| holds or |timeout| passes.
    bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kTimeout);

    QList<proto::terminal::Result::Code> results;
    QByteArray output;

private:
    testing_support::ScriptedConsole* console_;
    base::ZstdStreamDecoder decoder_;
};

} // namespace host

#endif // HOST_SESSIONS_TERMINAL_CONSOLE_TEST_SUPPORT_H
