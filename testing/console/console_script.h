#ifndef TESTING_CONSOLE_CONSOLE_SCRIPT_H
#define TESTING_CONSOLE_CONSOLE_SCRIPT_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "base/net/tcp_channel.h"

namespace testing_support {

class ScriptedConsole;

// "desktop", "file_transfer", "system_info", "chat", "terminal" or a number.
std::optional<uint32_t> parseSessionType(const QString& text);
// "none" while the connection is up.
QString errorName(std::optional<base::TcpChannel::ErrorCode> error);

// Runs the lines of a console script in order, once the console has logged in; a sleep holds the
// lines after it back. An empty line from post() marks the end of the input.
class ConsoleScript : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleScript(ScriptedConsole* console);

    // From any thread.
    void post(const QString& line);

signals:
    void sig_error(const QString& line);
    // After "close".
    void sig_done();

private:
    void onLine(const QString& line);
    void runNext();
    bool run(const QString& line);

    ScriptedConsole* console_;
    QStringList queue_;
    bool sleeping_ = false;
};

} // namespace testing_support

#endif // TESTING_CONSOLE_CONSOLE_SCRIPT_H
