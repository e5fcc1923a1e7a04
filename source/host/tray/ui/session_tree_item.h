#ifndef HOST_UI_SESSION_TREE_ITEM_H
#define HOST_UI_SESSION_TREE_ITEM_H

#include <QTreeWidgetItem>

#include "host/tray/user_ipc_worker.h"

namespace host {

// One console in the notifier panel: shows its display name, or its computer name when it has
// none, and switches between the two when it has both.
class SessionTreeItem final : public QTreeWidgetItem
{
public:
    explicit SessionTreeItem(const UserIpcWorker::Client& client);

    uint32_t id() const { return id_; }
    proto::peer::SessionType sessionType() const { return session_type_; }
    void toggleName();

private:
    const proto::peer::SessionType session_type_;
    const uint32_t id_;
    const QString display_name_;
    const QString computer_name_;
    bool display_name_shown_;
};

} // namespace host

#endif // HOST_UI_SESSION_TREE_ITEM_H
