#ifndef HOST_AGENTS_TERMINAL_AGENT_H
#define HOST_AGENTS_TERMINAL_AGENT_H

#include <QObject>
#include <QString>

#include <memory>

namespace base {
class IpcChannel;
class ZstdStreamCompressor;
} // namespace base

namespace host {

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
    void quit(int exit_code);

    base::IpcChannel* ipc_channel_ = nullptr;
    TerminalProcess* terminal_process_ = nullptr;
    bool started_ = false;
    bool quitting_ = false;
    std::unique_ptr<base::ZstdStreamCompressor> compressor_;
};

} // namespace host

#endif // HOST_AGENTS_TERMINAL_AGENT_H
