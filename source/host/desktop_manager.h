#ifndef HOST_DESKTOP_MANAGER_H
#define HOST_DESKTOP_MANAGER_H

#include <QObject>
#include <QString>

namespace host {

// The desktop agent of the active graphical session and the desktop sessions it serves. The agent
// and its pipeline are not built yet: the manager keeps the count of desktop clients and passes the
// tray's commands on once an agent exists.
class DesktopManager : public QObject
{
    Q_OBJECT

public:
    DesktopManager(const QString& channel_name, QObject* parent);
    ~DesktopManager() override;

    void start();
    // Tells the attached agent to connect to a session's channel.
    void addClient(const QString& channel_name);
    int clientCount() const { return client_count_; }

public slots:
    void onUserPause(bool enable);
    void onUserLockMouse(bool enable);
    void onUserLockKeyboard(bool enable);
    void onClientStarted();
    void onClientFinished();
    void onClientChannelChanged();
    void onClientSwitchSession(int session_id);

signals:
    void sig_attached();
    void sig_dettached();

private:
    const QString channel_name_;
    int client_count_ = 0;
    bool agent_attached_ = false;
};

} // namespace host

#endif // HOST_DESKTOP_MANAGER_H
