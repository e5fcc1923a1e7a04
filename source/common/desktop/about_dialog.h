#ifndef COMMON_DESKTOP_ABOUT_DIALOG_H
#define COMMON_DESKTOP_ABOUT_DIALOG_H

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace common {

// What the running program is: title and version, licence, links, credits, where it is installed
// and logs, how it was built and the versions of the libraries it runs with.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(const QString& application_name, QWidget* parent = nullptr);
    ~AboutDialog() override;

    // "name: version" of every library, as the libraries themselves report it.
    static QStringList libraryVersions();

private:
    QLabel* label_name_;
    QLabel* label_version_;
    QTextBrowser* text_edit_;
    QTextBrowser* text_service_;
};

} // namespace common

#endif // COMMON_DESKTOP_ABOUT_DIALOG_H
