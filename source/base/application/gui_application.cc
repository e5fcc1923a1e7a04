#include "base/application/gui_application.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLocale>
#include <QLockFile>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QStyleHints>
#include <QSvgRenderer>
#include <QThread>
#include <QTranslator>
#include <QtEndian>

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "base/threading/worker.h"
#include "base/threading/worker_manager.h"

namespace base {

namespace {

const char kTranslationsDir[] = ":/tr/";
const char kOkMessage[] = "OK";
constexpr quint32 kMaxMessageSize = 1024 * 1024;
constexpr int kReadTimeoutMs = 1500;
constexpr int kWriteTimeoutMs = 1500;
constexpr int kConnectTimeoutMs = 1000;
constexpr int kDisconnectTimeoutMs = 1000;
constexpr int kConnectAttempts = 3;
constexpr unsigned long kConnectPauseMs = 500;
constexpr int kMaxPendingConnections = 25;

// The small icon size that the whole interface uses, on top of whichever base style is in force.
class CustomStyle final : public QProxyStyle
{
public:
    CustomStyle(QStyle* base_style, int small_icon_size)
        : QProxyStyle(base_style), small_icon_size_(small_icon_size)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const final
    {
        switch (metric)
        {
            case PM_SmallIconSize:
            case PM_TabBarIconSize: return small_icon_size_;
            case PM_LineEditIconSize: return baseStyle()->pixelMetric(PM_SmallIconSize, option, widget);
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    const int small_icon_size_;
};

int smallIconSizeFromEnvironment()
{
    int size = 24;
    if (qEnvironmentVariableIsSet("TELVO_SMALL_ICON_SIZE"))
        size = qEnvironmentVariable("TELVO_SMALL_ICON_SIZE").toInt();
    return std::clamp(size, 16, 48);
}

// Qt 6.4 has no colour-scheme query: a platform palette whose text is lighter than its windows is
// a dark one.
bool platformIsDark()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
#endif
}

// Asks Qt's style hints for a colour scheme where this Qt can (unknown 0, light 1, dark 2).
void requestColorScheme([[maybe_unused]] int scheme)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(static_cast<Qt::ColorScheme>(scheme));
#endif
}

} // namespace

GuiApplication::GuiApplication(int& argc, char** argv)
    : QApplication(argc, argv), worker_manager_(new WorkerManager())
{
    LOG(INFO) << "Ctor";

    const QByteArray path_digest =
        QCryptographicHash::hash(applicationFilePath().toLower().toUtf8(), QCryptographicHash::Md5);
    instance_key_ = QString::fromLatin1(path_digest.toHex()) + QString::number(getuid());

    // The user's own runtime directory (0700), never a shared temporary one: another user can then
    // neither hold the lock nor squat the socket name.
    runtime_dir_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    lock_file_ = std::make_unique<QLockFile>(runtime_dir_ + '/' + instance_key_ + ".lock");
    // Only a live process holds the lock, however long it has been running.
    lock_file_->setStaleLockTime(0);

    const QStringList files = QDir(kTranslationsDir).entryList({ "*.qm" }, QDir::Files, QDir::Unsorted);
    for (const QString& file : files)
    {
        const QString stem = file.chopped(3);
        const QString tail = stem.right(2);
        const QString code = tail == tail.toUpper() ? stem.right(5) : tail;
        LOG(TRACE) << "Added:" << file << code;
        locale_table_[code].append(file);
    }

    // A desktop without an icon theme, or whose theme lacks a stock name, gets the fallback's.
    QIcon::setFallbackThemeName(kFallbackIconTheme);
    small_icon_size_ = smallIconSizeFromEnvironment();
    setStyle(new CustomStyle(nullptr, small_icon_size_));
}

GuiApplication::~GuiApplication()
{
    LOG(INFO) << "Dtor";
    lock_file_.reset();
    removeTranslators();
    // exec() never ran: no worker has started, so the manager goes at once.
    delete worker_manager_;
}

// static
GuiApplication* GuiApplication::instance()
{
    return qobject_cast<GuiApplication*>(QCoreApplication::instance());
}

qint64 GuiApplication::addWorker(std::unique_ptr<Worker> worker)
{
    CHECK(worker_manager_);
    return worker_manager_->add(std::move(worker));
}

int GuiApplication::exec()
{
    CHECK(worker_manager_);
    worker_manager_->start();
    const int exit_code = QApplication::exec();
    delete worker_manager_;
    return exit_code;
}

bool GuiApplication::isRunning()
{
    if (!lock_file_->tryLock(0))
    {
        if (lock_file_->error() == QLockFile::LockFailedError)
        {
            LOG(INFO) << "Application already running";
            return true;
        }
        // Nobody else runs: a lock that cannot be made must not keep the interface from starting.
        LOG(ERROR) << "Unable to create the lock file in" << runtime_dir_ << "(error" << lock_file_->error()
                   << ")";
    }

    const QString name = runtime_dir_ + '/' + instance_key_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(kMaxPendingConnections);
    if (!server_->listen(name))
    {
        LOG(ERROR) << "IPC server is not running on channel" << name << ":" << server_->errorString();
        delete server_;
        server_ = nullptr;
        return false;
    }

    connect(server_, &QLocalServer::newConnection, this, &GuiApplication::onNewConnection);
    return false;
}

QString GuiApplication::serverName() const
{
    return server_ ? server_->fullServerName() : QString();
}

void GuiApplication::sendMessage(const QByteArray& message)
{
    if (server_)
    {
        LOG(ERROR) << "Attempt to send a message from the first instance of the application";
        return;
    }

    QLocalSocket socket;
    const QString name = runtime_dir_ + '/' + instance_key_;
    bool connected = false;
    for (int attempt = 0; attempt < kConnectAttempts && !connected; ++attempt)
    {
        if (attempt > 0)
            QThread::msleep(kConnectPauseMs);
        socket.connectToServer(name, QIODevice::ReadWrite);
        connected = socket.waitForConnected(kConnectTimeoutMs);
    }
    if (!connected)
    {
        LOG(ERROR) << "Could not connect to server";
        return;
    }

    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(message.size()), frame.data());
    frame.append(message);
    socket.write(frame);
    if (!socket.waitForBytesWritten(kWriteTimeoutMs))
    {
        LOG(ERROR) << "Timeout when sending a message";
        return;
    }

    if (!socket.waitForReadyRead(kReadTimeoutMs))
    {
        LOG(ERROR) << "Timeout when reading a message";
        return;
    }

    if (socket.read(2) != kOkMessage)
        LOG(ERROR) << "Unknown status code";
    socket.close();
}

void GuiApplication::onNewConnection()
{
    std::unique_ptr<QLocalSocket> socket(server_ ? server_->nextPendingConnection() : nullptr);
    if (!socket)
    {
        LOG(ERROR) << "Invalid socket";
        return;
    }

    // A copy that disconnects before its header is complete is dropped without a word.
    while (socket->bytesAvailable() < 4)
    {
        if (socket->state() != QLocalSocket::ConnectedState)
            return;
        if (!socket->waitForReadyRead(kReadTimeoutMs) && socket->bytesAvailable() < 4)
        {
            if (socket->state() == QLocalSocket::ConnectedState)
                LOG(ERROR) << "Timed out waiting for the message header";
            return;
        }
    }

    char header[4];
    socket->read(header, sizeof(header));
    const quint32 size = qFromBigEndian<quint32>(header);
    if (size < 1 || size > kMaxMessageSize)
    {
        LOG(ERROR) << "Message has an incorrect size:" << size;
        return;
    }

    QByteArray message(static_cast<qsizetype>(size), Qt::Uninitialized);
    qsizetype received = 0;
    while (received < message.size())
    {
        if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(kReadTimeoutMs) &&
            socket->bytesAvailable() == 0)
        {
            LOG(ERROR) << "Incomplete message:" << message.size() - received << "byte(s) not received";
            return;
        }
        const qint64 count = socket->read(message.data() + received, message.size() - received);
        if (count < 0)
        {
            LOG(ERROR) << "Could not read message";
            return;
        }
        received += static_cast<qsizetype>(count);
    }

    socket->write(kOkMessage, 2);
    socket->waitForBytesWritten(kWriteTimeoutMs);
    socket->waitForDisconnected(kDisconnectTimeoutMs);

    emit sig_messageReceived(message);
}

QStringList GuiApplication::availableThemes() const
{
    return { "auto", "light", "dark" };
}

// static
QString GuiApplication::themeName(const QString& id)
{
    if (id == "dark")
        return tr("Dark");
    if (id == "light")
        return tr("Light");
    return tr("Auto");
}

void GuiApplication::setTheme(const QString& id)
{
    const bool dark = id == "dark" || (id == "auto" && platformIsDark());

    setPalette(QPalette());
    if (CustomStyle* custom = dynamic_cast<CustomStyle*>(style()))
        custom->setBaseStyle(createBaseStyle());

    if (id == "auto")
    {
        requestColorScheme(0);
    }
    else if (id == "dark")
    {
        requestColorScheme(2);
        setPalette(createDarkPalette());
    }
    else
    {
        requestColorScheme(1);
    }

    QIcon::setFallbackThemeName(dark ? kFallbackDarkIconTheme : kFallbackIconTheme);
    LOG(INFO) << "Theme applied:" << id << "(dark:" << dark << ")";
    emit sig_themeChanged();
}

// static
QStyle* GuiApplication::createBaseStyle()
{
    return QStyleFactory::create("Fusion");
}

// static
QPalette GuiApplication::createDarkPalette()
{
    QPalette palette;
    const auto all = [&](QPalette::ColorRole role, const QColor& color) { palette.setBrush(role, color); };
    const auto disabled = [&](QPalette::ColorRole role, const QColor& color) {
        palette.setBrush(QPalette::Disabled, role, color);
    };

    all(QPalette::Window, QColor(53, 53, 53));
    all(QPalette::WindowText, Qt::white);
    all(QPalette::Base, QColor(35, 35, 35));
    all(QPalette::AlternateBase, QColor(53, 53, 53));
    all(QPalette::Button, QColor(53, 53, 53));
    all(QPalette::ButtonText, Qt::white);
    all(QPalette::Text, Qt::white);
    all(QPalette::BrightText, Qt::red);
    all(QPalette::PlaceholderText, QColor(127, 127, 127));
    all(QPalette::ToolTipBase, QColor(53, 53, 53));
    all(QPalette::ToolTipText, Qt::white);
    all(QPalette::Link, QColor(42, 130, 218));
    all(QPalette::LinkVisited, QColor(128, 90, 220));
    all(QPalette::Highlight, QColor(42, 130, 218));
    all(QPalette::HighlightedText, Qt::black);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    all(QPalette::Accent, QColor(42, 130, 218));
#endif
    all(QPalette::Light, QColor(80, 80, 80));
    all(QPalette::Midlight, QColor(67, 67, 67));
    all(QPalette::Mid, QColor(42, 42, 42));
    all(QPalette::Dark, QColor(30, 30, 30));
    all(QPalette::Shadow, QColor(20, 20, 20));

    disabled(QPalette::WindowText, QColor(127, 127, 127));
    disabled(QPalette::Text, QColor(127, 127, 127));
    disabled(QPalette::ButtonText, QColor(127, 127, 127));
    disabled(QPalette::Base, QColor(42, 42, 42));
    disabled(QPalette::Button, QColor(42, 42, 42));
    disabled(QPalette::Highlight, QColor(80, 80, 80));
    disabled(QPalette::HighlightedText, QColor(127, 127, 127));
    disabled(QPalette::Link, QColor(127, 127, 127));
    disabled(QPalette::PlaceholderText, QColor(80, 80, 80));
    return palette;
}

QList<QPair<QString, QString>> GuiApplication::localeList() const
{
    // Each language named in itself, as a reader looks for their own. The toolkit names a language
    // after its main country's variant ("American English", "español de España"): the catalogues
    // without a territory are named plainly, the European Portuguese one with its country.
    const auto displayName = [](const QString& code) {
        static const QHash<QString, QString> kPlainNames = { { "en", "English" },
                                                             { "es", "Español" },
                                                             { "pt", "Português (Portugal)" } };
        if (const auto plain = kPlainNames.constFind(code); plain != kPlainNames.cend())
            return plain.value();
        const QLocale locale(code);
        QString name = locale.nativeLanguageName();
        // Chinese names its script, which tells the two catalogues apart.
        if (code.size() > 2 && locale.language() != QLocale::Chinese)
            name += " (" + locale.nativeTerritoryName() + ")";
        // Languages whose names are written in lower case start with a capital in a menu.
        return locale.toUpper(name.left(1)) + name.mid(1);
    };

    QList<QPair<QString, QString>> list;
    list.append({ "en", displayName("en") });
    for (auto it = locale_table_.cbegin(); it != locale_table_.cend(); ++it)
    {
        // English's catalogue holds its plural forms only; English is the sources' language.
        if (it.key() != "en")
            list.append({ it.key(), displayName(it.key()) });
    }

    // In the order of the interface language's alphabet: "Čeština" comes before "Dansk", not after
    // "Türkçe" as the code points would have it.
    QCollator collator { QLocale() };
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(list.begin(), list.end(),
              [&collator](const auto& a, const auto& b) { return collator.compare(a.second, b.second) < 0; });
    return list;
}

QString GuiApplication::resolveLocale(const QString& locale) const
{
    if (locale_table_.contains(locale))
        return locale;

    // The settings hold BCP 47 names ("pt-BR", "zh-CN"); the catalogues are named with "_".
    QString underscored = locale;
    underscored.replace('-', '_');
    if (locale_table_.contains(underscored))
        return underscored;

    // A catalogue serves every locale of its written language: "no" the Bokmål and Nynorsk ones
    // ("nb_NO", "nn"), "zh_CN" those in simplified and "zh_TW" those in traditional characters
    // ("zh_SG", "zh_HK", "zh_Hant_MO").
    const QLocale parsed(underscored);
    QString catalogue;
    if (parsed.language() == QLocale::NorwegianBokmal || parsed.language() == QLocale::NorwegianNynorsk)
        catalogue = "no";
    else if (parsed.language() == QLocale::Chinese)
        catalogue = parsed.script() == QLocale::TraditionalChineseScript ? "zh_TW" : "zh_CN";
    if (!catalogue.isEmpty() && locale_table_.contains(catalogue))
        return catalogue;

    const qsizetype separator = underscored.indexOf('_');
    if (separator > 0 && locale_table_.contains(underscored.left(separator)))
        return underscored.left(separator);

    return "en";
}

void GuiApplication::setLocale(const QString& locale)
{
    removeTranslators();
    current_locale_ = locale;
    // Hebrew and Persian read from the right: every window mirrors its layout. Dates, numbers and
    // the order of sorted lists follow the interface's language, not the process's LANG.
    setLayoutDirection(QLocale(locale).textDirection());
    QLocale::setDefault(QLocale(locale));

    LOG(INFO) << "Install translators for:" << locale;
    for (const QString& file : locale_table_.value(locale))
    {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, kTranslationsDir) && installTranslator(translator.get()))
            translators_.append(translator.release());
    }
}

void GuiApplication::removeTranslators()
{
    LOG(INFO) << "Cleanup translators";
    for (QTranslator* translator : std::as_const(translators_))
    {
        removeTranslator(translator);
        delete translator;
    }
    translators_.clear();
}

// static
QByteArray GuiApplication::svgByteArray(const QString& path)
{
    if (!instance())
    {
        LOG(ERROR) << "Invalid application instance";
        return QByteArray();
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        LOG(ERROR) << "Unable to open svg file:" << path << "(" << file.errorString() << ")";
        return QByteArray();
    }

    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        LOG(ERROR) << "Empty svg file:" << path;
    return bytes;
}

// static
QPixmap GuiApplication::svgPixmap(const QString& path, const QSize& size)
{
    const QString theme_name = availableThemeIconName(path);
    if (!theme_name.isEmpty())
        return QIcon::fromTheme(theme_name).pixmap(size, instance() ? instance()->devicePixelRatio() : 1.0);
    const QByteArray bytes = svgByteArray(path);
    if (bytes.isEmpty())
    {
        LOG(ERROR) << "Empty svg file:" << path;
        return QPixmap();
    }

    const qreal ratio = instance()->devicePixelRatio();
    QPixmap pixmap(static_cast<int>(std::lround(size.width() * ratio)),
                   static_cast<int>(std::lround(size.height() * ratio)));
    pixmap.fill(Qt::transparent);

    QSvgRenderer renderer(bytes);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();

    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// static
QIcon GuiApplication::svgIcon(const QString& path, const QSize& size)
{
    return QIcon(svgPixmap(path, size));
}

bool GuiApplication::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        emit sig_themeChanged();
    return QApplication::event(event);
}

} // namespace base
