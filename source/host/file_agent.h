#ifndef HOST_FILE_AGENT_H
#define HOST_FILE_AGENT_H

#include <QObject>
#include <QString>

namespace host {

// The file-transfer agent of one console session, run as the session's user.
class FileAgent final : public QObject
{
    Q_OBJECT

public:
    explicit FileAgent(QObject* parent = nullptr);
    ~FileAgent() final;

    // Connects to the service's channel |channel_id|; the application ends when the agent is done.
    void start(const QString& channel_id);
};

} // namespace host

#endif // HOST_FILE_AGENT_H
