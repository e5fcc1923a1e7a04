#include "host/tray/ui/session_tree_item.h"

#include "common/desktop/session_type.h"

namespace host {

SessionTreeItem::SessionTreeItem(const UserIpcWorker::Client& client)
    : session_type_(client.session_type),
      id_(client.id),
      display_name_(client.display_name),
      computer_name_(client.computer_name),
      display_name_shown_(!client.display_name.isEmpty())
{
    setIcon(0, common::sessionIcon(session_type_));
    setText(0, display_name_shown_ ? display_name_ : computer_name_);
    setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    setFlags(Qt::ItemIsEnabled);
}

void SessionTreeItem::toggleName()
{
    if (display_name_.isEmpty())
        return;
    display_name_shown_ = !display_name_shown_;
    setText(0, display_name_shown_ ? display_name_ : computer_name_);
}

} // namespace host
