#ifndef HOST_TERMINAL_AGENT_H
#define HOST_TERMINAL_AGENT_H

#include <QObject>
#include <QString>

namespace host {

// The terminal agent of one console session, run as the session's user.
class TerminalAgent final : public QObject
{
    Q_OBJECT

public:
    explicit TerminalAgent(QObject* parent = nullptr);
    ~TerminalAgent() final;

    // Connects to the service's channel |channel_id|; the application ends when the agent is done.
    void start(const QString& channel_id);
};

} // namespace host

#endif // HOST_TERMINAL_AGENT_H
