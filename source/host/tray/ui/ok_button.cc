#include "host/tray/ui/ok_button.h"

#include <QDialog>
#include <QDialogButtonBox>

#include "base/logging/logging.h"

namespace host {

bool okPressed(QDialog* dialog, const QDialogButtonBox* box, QAbstractButton* button)
{
    if (box->standardButton(button) != QDialogButtonBox::Ok)
    {
        LOG(INFO) << "[ACTION] Rejected by user";
        dialog->reject();
        dialog->close();
        return false;
    }
    LOG(INFO) << "[ACTION] Accepted by user";
    return true;
}

} // namespace host
