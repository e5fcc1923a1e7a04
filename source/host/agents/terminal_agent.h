#ifndef HOST_AGENTS_TERMINAL_AGENT_H
#define HOST_AGENTS_TERMINAL_AGENT_H

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "base/back_pressure.h"

namespace base {
class IpcChannel;
} // namespace base

namespace host {

class TerminalOutputCompressor;
class TerminalProcess;

// The terminal agent of one console session, run as the account the console logged in as. It
// runs that account's shell on a pseudo-terminal and sends everything the shell prints as one
// zstd stream for the whole session.
class TerminalAgent final : public QObject
{
    Q_OBJECT

public:
    explicit TerminalAgent(QObject* parent = nullptr);
    ~TerminalAgent() final;

    // Connects to the service's channel |channel_id|; the application ends when the agent is done.
    void start(const QString& channel_id);

private slots:
    void onIpcConnected();
    void onIpcDisconnected();
    void onIpcErrorOccurred();
    void onIpcMessageReceived(uint32_t id, const QByteArray& buffer, bool reliable);
    void onPtyOutput(const QByteArray& data);
    void onPtyFinished();

private:
    void onCompressedOutput(const std::string& compressed);
    void quitOnceOutputIsOut();
    void quit(int exit_code);
    void watchPressure();

    base::IpcChannel* ipc_channel_ = nullptr;
    TerminalProcess* terminal_process_ = nullptr;
    bool started_ = false;
    bool quitting_ = false;
    bool shell_finished_ = false;
    std::unique_ptr<TerminalOutputCompressor> compressor_;
    // The shell's output waits in the pty while the service has not taken enough of it, and the
    // service's input waits in the channel while the shell has not taken enough of it.
    std::optional<base::BackPressure> output_pressure_;
    std::optional<base::BackPressure> input_pressure_;
};

} // namespace host

#endif // HOST_AGENTS_TERMINAL_AGENT_H
