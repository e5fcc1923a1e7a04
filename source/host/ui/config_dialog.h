#ifndef HOST_UI_CONFIG_DIALOG_H
#define HOST_UI_CONFIG_DIALOG_H

#include <QDialog>

namespace host {

// The settings dialog of the host.
class ConfigDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ConfigDialog(QWidget* parent = nullptr);
    ~ConfigDialog() final;
};

} // namespace host

#endif // HOST_UI_CONFIG_DIALOG_H
