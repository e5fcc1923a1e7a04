#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <signal.h>
#include <unistd.h>

#include <vector>

#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "host/service/workers/script_run.h"
#include "host/service/workers/seat_user.h"
#include "host/service/workers/tools_worker.h"

namespace host {

namespace {

using DesktopEntry = QMap<QString, QString>;

const char* const kPreferredThemes[] = { "hicolor", "Adwaita", "Yaru", "breeze", "Papirus" };
const char* const kSizes[] = { "32x32", "48x48", "64x64", "128x128", "256x256", "scalable",
                               "32",    "48",    "64",    "128",     "256" };
const char* const kCategories[] = { "apps", "categories", "devices" };
const char* const kExtensions[] = { ".png", ".svg", "" };

const QStringList kToolGroups[] = {
    { "gnome-system-monitor.desktop", "org.gnome.SystemMonitor.desktop", "plasma-systemmonitor.desktop",
      "org.kde.ksysguard.desktop", "xfce4-taskmanager.desktop", "mate-system-monitor.desktop" },
    { "org.gnome.DiskUtility.desktop", "gnome-disks.desktop", "org.kde.partitionmanager.desktop",
      "gparted.desktop" },
    { "org.gnome.baobab.desktop", "baobab.desktop", "org.kde.filelight.desktop" },
    { "org.gnome.Logs.desktop", "gnome-logs.desktop" },
    { "kinfocenter.desktop", "org.kde.kinfocenter.desktop", "hardinfo.desktop" },
    { "nm-connection-editor.desktop" },
    { "firewall-config.desktop", "gufw.desktop" },
    { "system-config-printer.desktop" },
    { "system-config-selinux.desktop" },
    { "gnome-control-center.desktop", "org.gnome.Settings.desktop", "systemsettings.desktop",
      "xfce-settings-manager.desktop", "mate-control-center.desktop" },
    { "org.gnome.Nautilus.desktop", "nautilus.desktop", "org.kde.dolphin.desktop", "thunar.desktop",
      "caja.desktop" },
    { "org.gnome.Terminal.desktop", "gnome-terminal.desktop", "org.kde.konsole.desktop",
      "xfce4-terminal.desktop", "mate-terminal.desktop", "org.gnome.Ptyxis.desktop",
      "org.gnome.Console.desktop" },
};

struct Terminal
{
    const char* program;
    const char* options;
};

const Terminal kTerminals[] = {
    { "alacritty", "-e" },
    { "kitty", "" },
    { "xterm", "-e" },
    { "konsole", "--separate -e" },
    { "xfce4-terminal", "--disable-server -x" },
    { "mate-terminal", "--disable-factory -x" },
    { "ptyxis", "--standalone --" },
    { "kgx", "--gapplication-app-id=org.telvo.Script --" },
    { "gnome-terminal", "--" },
};

constexpr int kIconSize = 32;
constexpr int kLaunchTimeoutMs = 15000;
constexpr int kKillWaitMs = 1000;

// An absolute name that is an executable file, or the first executable of that name on the
// service's own PATH; empty otherwise.
QString resolveExecutable(const QString& name)
{
    if (name.startsWith('/'))
    {
        const QFileInfo info(name);
        return info.isFile() && info.isExecutable() ? name : QString();
    }
    if (name.isEmpty() || name.contains('/'))
        return QString();
    return QStandardPaths::findExecutable(name);
}

DesktopEntry readDesktopEntry(const QString& path)
{
    DesktopEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        LOG(WARNING) << "Unable to open" << path;
        return entry;
    }
    bool inside = false;
    while (!file.atEnd())
    {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
        {
            if (inside)
                break;
            inside = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inside || equals <= 0 || line.startsWith('#'))
            continue;
        entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

QString entryValue(const DesktopEntry& entry, const QString& key)
{
    const QString locale = QLocale::system().name();
    const QString language = locale.section('_', 0, 0);
    for (const QString& candidate : { key + '[' + locale + ']', key + '[' + language + ']', key })
    {
        const QString value = entry.value(candidate);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QStringList iconThemes(const QString& icons_dir)
{
    QStringList themes;
    for (const char* theme : kPreferredThemes)
    {
        if (QFileInfo::exists(icons_dir + '/' + theme))
            themes.append(theme);
    }
    const QStringList others = QDir(icons_dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& theme : others)
    {
        if (!themes.contains(theme))
            themes.append(theme);
    }
    return themes;
}

QStringList iconDirectories(const QStringList& data_dirs)
{
    QStringList directories;
    for (const QString& data_dir : data_dirs)
    {
        const QString icons_dir = data_dir + "/icons";
        for (const QString& theme : iconThemes(icons_dir))
        {
            const QString theme_dir = icons_dir + '/' + theme;
            for (const char* size : kSizes)
            {
                for (const char* category : kCategories)
                {
                    directories.append(theme_dir + '/' + size + '/' + category);
                    directories.append(theme_dir + '/' + category + '/' + size);
                }
            }
        }
        directories.append(data_dir + "/pixmaps");
    }
    return directories;
}

QString iconFile(const QStringList& data_dirs, const QString& icon_name)
{
    for (const QString& directory : iconDirectories(data_dirs))
    {
        for (const char* extension : kExtensions)
        {
            const QString candidate = directory + '/' + icon_name + extension;
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
    }
    LOG(WARNING) << "No icon named" << icon_name;
    return QString();
}

// Text in an SVG needs fonts, and fonts need a GUI application; the service has none, and Qt
// would end the process on the first glyph.
bool svgNeedsFonts(const QByteArray& svg)
{
    for (const char* element : { "<text", "<tspan", "<textPath", "<flowRoot", ":text", ":tspan" })
    {
        if (svg.contains(element))
            return true;
    }
    return false;
}

QByteArray encodeIcon(const QString& path)
{
    QImage image;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
    {
        QFile file(path);
        const QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QSvgRenderer renderer;
        if ((!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && svgNeedsFonts(svg)) ||
            !renderer.load(svg) || !renderer.isValid())
        {
            LOG(WARNING) << "Unable to read icon" << path;
            return QByteArray();
        }
        image = QImage(kIconSize, kIconSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
    }
    else if (!image.load(path))
    {
        LOG(WARNING) << "Unable to read icon" << path;
        return QByteArray();
    }
    if (image.width() > kIconSize || image.height() > kIconSize)
        image = image.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    {
        LOG(WARNING) << "Unable to encode icon" << path;
        return QByteArray();
    }
    return bytes;
}

// The tool of one desktop entry, or nothing when it is not usable.
std::optional<ToolsWorker::Tool> readTool(const QStringList& data_dirs, const QString& path)
{
    const DesktopEntry entry = readDesktopEntry(path);
    const QString try_exec = entry.value("TryExec");
    if (!try_exec.isEmpty() && resolveExecutable(try_exec).isEmpty())
        return std::nullopt;
    const QStringList words = QProcess::splitCommand(entry.value("Exec"));
    if (words.isEmpty())
        return std::nullopt;
    ToolsWorker::Tool tool;
    tool.program = resolveExecutable(words.first());
    if (tool.program.isEmpty())
        return std::nullopt;
    tool.name = entryValue(entry, "Name");
    if (tool.name.isEmpty())
        return std::nullopt;
    const QString icon = entryValue(entry, "Icon");
    QString icon_path;
    if (icon.startsWith('/'))
        icon_path = QFileInfo(icon).isFile() ? icon : QString();
    else if (!icon.isEmpty())
        icon_path = iconFile(data_dirs, icon);
    if (!icon_path.isEmpty())
        tool.icon = encodeIcon(icon_path);
    for (qsizetype i = 1; i < words.size(); ++i)
    {
        if (!words[i].startsWith('%'))
            tool.arguments.append(words[i]);
    }
    return tool;
}

QString scriptTerminal(QStringList* arguments)
{
    for (const Terminal& terminal : kTerminals)
    {
        const QString path = QStandardPaths::findExecutable(terminal.program);
        if (!path.isEmpty())
        {
            *arguments = QString(terminal.options).split(' ', Qt::SkipEmptyParts);
            return path;
        }
    }
    return QString();
}

QString runtimeDirectory(uint32_t uid)
{
    return QStringLiteral("/run/user/%1").arg(uid);
}

} // namespace

void ToolsWorker::buildToolList()
{
    for (const QStringList& group : kToolGroups)
    {
        bool found = false;
        for (const QString& file_name : group)
        {
            QString path;
            for (const QString& data_dir : data_dirs_)
            {
                const QString candidate = data_dir + "/applications/" + file_name;
                if (QFileInfo::exists(candidate))
                {
                    path = candidate;
                    break;
                }
            }
            if (path.isEmpty())
                continue;
            if (std::optional<Tool> tool = readTool(data_dirs_, path))
            {
                tools_.append(std::move(*tool));
                found = true;
                break;
            }
        }
        if (!found)
            LOG(INFO) << "Tool" << group.first() << "is not available";
    }
}

bool ToolsWorker::hasInteractiveUser(int /* session_id */) const
{
    QString session;
    uint32_t uid = 0;
    if (!base::SessionUtil::activeSession(&session, &uid))
        return false;
    if (base::SessionUtil::sessionType(session) == base::SessionUtil::SessionType::TTY)
        return false;
    return base::SessionUtil::sessionClass(session) == base::SessionUtil::SessionClass::USER;
}

bool ToolsWorker::scriptsSupported() const
{
    QStringList options;
    if (!scriptTerminal(&options).isEmpty())
        return true;
    LOG(INFO) << "No terminal emulator is installed; no scripts are offered";
    return false;
}

bool ToolsWorker::launchTool(int /* session_id */, const Tool& tool) const
{
    QString session;
    uint32_t uid = 0;
    if (!base::SessionUtil::activeSession(&session, &uid))
    {
        LOG(ERROR) << "No active session on seat0";
        return false;
    }
    const QString user_name = base::SessionUtil::userNameByUid(uid);
    if (user_name.isEmpty())
        return false;
    QString display;
    QString xauthority;
    base::SessionUtil::readX11Env(uid, session, &display, &xauthority);

    const QString runtime_dir = runtimeDirectory(uid);
    QStringList arguments = { "-u",
                              user_name,
                              "--",
                              "env",
                              "XDG_RUNTIME_DIR=" + runtime_dir,
                              "DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime_dir + "/bus",
                              "systemd-run",
                              "--user",
                              "--collect" };
    if (!display.isEmpty())
        arguments.append("--setenv=DISPLAY=" + display);
    if (!xauthority.isEmpty())
        arguments.append("--setenv=XAUTHORITY=" + xauthority);
    arguments.append(tool.program);
    arguments += tool.arguments;
    LOG(INFO) << "Starting tool" << tool.name << "in session" << session << "(user:" << user_name
              << "args:" << arguments << ")";

    QProcess process;
    process.setProgram(QStandardPaths::findExecutable("runuser"));
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // Its own process group, so that a launch that hangs goes with everything it started.
    process.setChildProcessModifier([] { setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted(kLaunchTimeoutMs))
    {
        LOG(ERROR) << "Unable to start runuser:" << process.errorString();
        return false;
    }
    if (!process.waitForFinished(kLaunchTimeoutMs))
    {
        LOG(ERROR) << "Tool launch did not finish in time";
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(kKillWaitMs);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    {
        LOG(ERROR) << "Tool launch failed (code:" << process.exitCode()
                   << "output:" << QString::fromLocal8Bit(process.readAllStandardError()).trimmed() << ")";
        return false;
    }
    return true;
}

bool ToolsWorker::launchScript(const ConsoleIdentity& console, int /* session_id */, const Script& script)
{
    const std::optional<SeatUser> user = SeatUser::active();
    if (!user)
    {
        LOG(ERROR) << "No active session on seat0";
        return false;
    }
    const QString session = user->session_id;
    const uint32_t uid = user->uid;
    const QString user_name = user->name;
    const QString home = user->home;
    if (user_name.isEmpty() || home.isEmpty())
        return false;

    ScriptRun::Viewer viewer;
    viewer.terminal = scriptTerminal(&viewer.terminal_options);
    if (viewer.terminal.isEmpty())
    {
        LOG(ERROR) << "No terminal emulator is installed";
        return false;
    }
    QString display;
    QString xauthority;
    if (base::SessionUtil::readX11Env(uid, session, &display, &xauthority) && !display.isEmpty())
    {
        viewer.display.insert("DISPLAY", display);
        if (!xauthority.isEmpty())
            viewer.display.insert("XAUTHORITY", xauthority);
    }
    const QString wayland = base::SessionUtil::waylandSocket(uid);
    if (!wayland.isEmpty())
    {
        viewer.display.insert("XDG_RUNTIME_DIR", runtimeDirectory(uid));
        viewer.display.insert("WAYLAND_DISPLAY", wayland.section('/', -1));
    }
    if (!viewer.display.contains("DISPLAY") && !viewer.display.contains("WAYLAND_DISPLAY"))
    {
        LOG(ERROR) << "No display found for session" << session;
        return false;
    }
    const QString text = scriptText(script);
    if (text.isEmpty())
        return false;
    viewer.uid = uid;
    viewer.user_name = user_name;
    viewer.home = home;
    viewer.runtime_dir = runtimeDirectory(uid);
    viewer.title = script.title;

    LOG(INFO) << "Starting script" << script.title << "in session" << session << "(user:" << user_name
              << "terminal:" << viewer.terminal << ")";
    auto run = std::make_unique<ScriptRun>(text, viewer, *user, console);
    if (!run->start())
        return false;
    // Finished runs are dropped at the next launch.
    std::erase_if(script_runs_, [](const std::unique_ptr<ScriptRun>& other) { return other->isFinished(); });
    script_runs_.push_back(std::move(run));
    return true;
}

} // namespace host
