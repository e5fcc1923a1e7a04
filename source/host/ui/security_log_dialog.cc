#include "host/ui/security_log_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/logging.h"

namespace host {

SecurityLogDialog::SecurityLogDialog(QWidget* parent) : QDialog(parent)
{
    LOG(INFO) << "Ctor";
    setWindowTitle(tr("Security Log"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The security log cannot be shown here yet."), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

SecurityLogDialog::~SecurityLogDialog()
{
    LOG(INFO) << "Dtor";
}

} // namespace host
