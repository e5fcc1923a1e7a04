#ifndef HOST_UI_SECURITY_LOG_DIALOG_H
#define HOST_UI_SECURITY_LOG_DIALOG_H

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace host {

class SecurityLogFilterModel;

// Shows the host's weekly security-log files, one at a time, as a table of time, event and details
// that the event kinds and a search text filter. It only reads the files.
class SecurityLogDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit SecurityLogDialog(QWidget* parent = nullptr);
    ~SecurityLogDialog() final;

protected:
    void closeEvent(QCloseEvent* event) final;
    void changeEvent(QEvent* event) final;
    void done(int result) final;

private slots:
    void onFileSelected(int index);
    void onRefresh();
    void onOpenDirectory();
    void onFilterChanged();
    void updateStatusBar();

private:
    void setupUi();
    void retranslateUi();
    void reloadFileList();
    void switchToFile(const QString& path);
    void tailCurrentFile();
    void appendLine(const QString& line);
    QList<QCheckBox*> eventChecks() const;
    // The shown name of the event kind |code|.
    static QString eventName(int code);
    uint32_t checkedEventMask() const;
    void saveState();

    const QString directory_;
    QString current_file_;
    QStandardItemModel* model_ = nullptr;
    SecurityLogFilterModel* filter_ = nullptr;

    QLabel* label_file_ = nullptr;
    QComboBox* combo_file_ = nullptr;
    QToolButton* button_refresh_ = nullptr;
    QLineEdit* edit_search_ = nullptr;
    QLabel* label_filters_ = nullptr;
    QCheckBox* check_connect_ = nullptr;
    QCheckBox* check_disconnect_ = nullptr;
    QCheckBox* check_error_ = nullptr;
    QCheckBox* check_warning_ = nullptr;
    QCheckBox* check_info_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* label_count_ = nullptr;
    QLabel* label_directory_ = nullptr;
    QToolButton* button_open_directory_ = nullptr;
};

} // namespace host

#endif // HOST_UI_SECURITY_LOG_DIALOG_H
