#include "host/ui/config_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/logging.h"

namespace host {

ConfigDialog::ConfigDialog(QWidget* parent) : QDialog(parent)
{
    LOG(INFO) << "Ctor";
    setWindowTitle(tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The settings cannot be changed here yet."), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ConfigDialog::~ConfigDialog()
{
    LOG(INFO) << "Dtor";
}

} // namespace host
