#ifndef BASE_APPLICATION_GUI_APPLICATION_H
#define BASE_APPLICATION_GUI_APPLICATION_H

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "base/threading/worker_manager.h"

class QLocalServer;
class QLockFile;
class QPalette;
class QStyle;
class QTranslator;

namespace base {

class Worker;

// The application object of the processes that show windows. It owns the workers like the console
// base does, and adds the single copy per user and executable (a second copy passes a message to
// the first one through a local socket), the themes, the compiled-in translations and SVG icons.
class GuiApplication : public QApplication
{
    Q_OBJECT

public:
    GuiApplication(int& argc, char** argv);
    ~GuiApplication() override;

    // Null when the application object is of another kind.
    static GuiApplication* instance();

    // Only before exec(). Returns the worker's id.
    qint64 addWorker(std::unique_ptr<Worker> worker);
    // Starts the workers, runs the main loop, then stops and destroys the workers.
    int exec();

    // The first of the application's workers that is a T; null when there is none or the workers
    // are gone.
    template <typename T> T* findWorker() const
    {
        return worker_manager_ ? worker_manager_->find<T>() : nullptr;
    }

    // True when another copy holds the single-instance lock; false when this copy became the first.
    bool isRunning();

    QStringList availableThemes() const;
    static QString themeName(const QString& id);
    void setTheme(const QString& id);

    // (code, display name) of English and of every compiled-in translation, sorted by name.
    QList<QPair<QString, QString>> localeList() const;
    // The supported locale code to use for |locale|.
    QString resolveLocale(const QString& locale) const;
    void setLocale(const QString& locale);
    // The locale that setLocale() applied last; empty before.
    QString currentLocale() const { return current_locale_; }

    static QByteArray svgByteArray(const QString& path);
    static QPixmap svgPixmap(const QString& path, const QSize& size);
    static QIcon svgIcon(const QString& path, const QSize& size);

    // The local socket of the first copy; empty when this copy serves none.
    QString serverName() const;
    int smallIconSize() const { return small_icon_size_; }

public slots:
    // Passes |message| to the first copy; failures are logged.
    void sendMessage(const QByteArray& message);

signals:
    void sig_messageReceived(const QByteArray& message);
    void sig_themeChanged();

protected:
    bool event(QEvent* event) override;

private slots:
    void onNewConnection();

private:
    static QStyle* createBaseStyle();
    static QPalette createDarkPalette();
    void removeTranslators();

    QString instance_key_;
    QString runtime_dir_;
    std::unique_ptr<QLockFile> lock_file_;
    QLocalServer* server_ = nullptr;
    QPointer<WorkerManager> worker_manager_;
    QHash<QString, QStringList> locale_table_;
    QString current_locale_;
    QList<QTranslator*> translators_;
    int small_icon_size_ = 24;
};

} // namespace base

#endif // BASE_APPLICATION_GUI_APPLICATION_H
