#ifndef HOST_UI_CONFIG_DIALOG_H
#define HOST_UI_CONFIG_DIALOG_H

#include <QDialog>

#include <memory>

#include "base/logging/location.h"

class QAbstractButton;
class QComboBox;
class QTreeWidgetItem;

namespace host {

struct ConfigDialogForm;

// The host's settings: the database settings, the system settings file, the user accounts and the
// settings password. Ok and Apply check every input first and then every write; a write that fails
// is reported and the dialog stays changed.
class ConfigDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ConfigDialog(QWidget* parent = nullptr);
    ~ConfigDialog() final;

private slots:
    void onOneTimeStateChanged(int state);
    void onConnConfirmStateChanged(int state);
    void onUserContextMenu(const QPoint& point);
    void onCurrentUserChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onAddUser();
    void onModifyUser();
    void onDeleteUser();
    void onPassProtectClicked();
    void onChangePassClicked();
    void onImport();
    void onExport();
    void onConfigChanged();
    void onButtonBoxClicked(QAbstractButton* button);

private:
    void fillCombos();
    void reloadAll();
    void reloadUserList();
    bool isConfigChanged() const;
    void setConfigChanged(const base::Location& location, bool changed);
    // Validates and writes; false when something was refused or could not be written.
    bool applyChanges();
    void refuse(const QString& message, QWidget* field, bool select_all);
    void setUserCommandsEnabled(bool enabled);

    std::unique_ptr<ConfigDialogForm> ui_;
};

} // namespace host

#endif // HOST_UI_CONFIG_DIALOG_H
