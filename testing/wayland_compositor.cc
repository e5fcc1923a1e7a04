#include "testing/wayland_compositor.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "testing/unix_socket_probe.h"

#include "testing/login_sandbox.h"

namespace testing_support {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(60);

} // namespace

WaylandCompositor::WaylandCompositor(uint32_t uid, const QString& runtime_dir)
    : uid_(uid), runtime_dir_(runtime_dir)
{
}

WaylandCompositor::~WaylandCompositor()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(10000))
    {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

// static
std::unique_ptr<WaylandCompositor> WaylandCompositor::startSway(uint32_t uid, const QString& runtime_dir,
                                                                const QString& config, int outputs)
{
    std::unique_ptr<WaylandCompositor> compositor(new WaylandCompositor(uid, runtime_dir));
    const QString config_path = runtime_dir + "/sway-config";
    QFile config_file(config_path);
    if (!config_file.open(QIODevice::WriteOnly) ||
        config_file.write(config.toUtf8()) != config.toUtf8().size())
    {
        compositor->error_ = "cannot write the sway configuration";
        return compositor;
    }
    config_file.close();
    chmod(QFile::encodeName(config_path).constData(), 0644);

    QProcessEnvironment environment;
    environment.insert("WLR_BACKENDS", "headless");
    environment.insert("WLR_RENDERER", "pixman");
    environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    environment.insert("WLR_HEADLESS_OUTPUTS", QString::number(outputs));
    compositor->start("sway", { "-c", config_path }, environment, "sway");
    return compositor;
}

// static
std::unique_ptr<WaylandCompositor> WaylandCompositor::startKwin(uint32_t uid, const QString& runtime_dir,
                                                                const QString& bus_address,
                                                                const QProcessEnvironment& environment)
{
    std::unique_ptr<WaylandCompositor> compositor(new WaylandCompositor(uid, runtime_dir));
    const QString copy_dir = runtime_dir + "/kwin-bin";
    const QString copy = copy_dir + "/kwin_wayland";
    QDir().mkpath(copy_dir);
    if (!QFile::exists(copy) && !QFile::copy("/usr/bin/kwin_wayland", copy))
    {
        compositor->error_ = "cannot copy /usr/bin/kwin_wayland (package kwin-wayland)";
        return compositor;
    }
    chmod(QFile::encodeName(copy_dir).constData(), 0755);
    chmod(QFile::encodeName(copy).constData(), 0755);

    QProcessEnvironment kwin_environment = environment;
    kwin_environment.insert("DBUS_SESSION_BUS_ADDRESS", bus_address);
    kwin_environment.insert("QT_QPA_PLATFORM", "offscreen");
    compositor->start(
        copy,
        { "--virtual", "--no-lockscreen", "--no-global-shortcuts", "--width", "1024", "--height", "768" },
        kwin_environment, "kwin-wayland");
    return compositor;
}

void WaylandCompositor::start(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment, const std::string& package)
{
    QProcessEnvironment full_environment = environment;
    full_environment.insert("XDG_RUNTIME_DIR", runtime_dir_);
    full_environment.insert("HOME", runtime_dir_);
    full_environment.insert("PATH", "/usr/bin:/bin");
    process_.setProcessEnvironment(full_environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    const uint32_t uid = uid_;
    process_.setChildProcessModifier([uid] {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(126);
    });
    process_.start(program, arguments);
    if (!process_.waitForStarted(30000))
    {
        error_ = program.toStdString() + " did not start (package " + package + ")";
        return;
    }

    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        for (const QString& name : QDir(runtime_dir_).entryList({ "wayland-*" }, QDir::System, QDir::Name))
        {
            const QString path = runtime_dir_ + '/' + name;
            if (acceptsConnections(path))
            {
                socket_path_ = path;
                return;
            }
        }
        if (process_.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    error_ = program.toStdString() + " offered no Wayland socket in " + runtime_dir_.toStdString() +
             " (package " + package + ")";
}

QByteArray WaylandCompositor::runClient(const QString& program, const QStringList& arguments,
                                        std::string* error) const
{
    QProcess client;
    QProcessEnvironment environment;
    environment.insert("XDG_RUNTIME_DIR", runtime_dir_);
    environment.insert("WAYLAND_DISPLAY", socket_path_);
    environment.insert("PATH", "/usr/bin:/bin");
    client.setProcessEnvironment(environment);
    client.start(program, arguments);
    if (!client.waitForFinished(60000) || client.exitStatus() != QProcess::NormalExit ||
        client.exitCode() != 0)
    {
        *error = program.toStdString() + " failed: " + client.readAllStandardError().toStdString();
        client.kill();
        client.waitForFinished(10000);
        return QByteArray();
    }
    error->clear();
    return client.readAllStandardOutput();
}

SwaySandbox::SwaySandbox(const std::function<QString(const QString& runtime_dir)>& configure, int outputs)
    : sandbox_(std::make_unique<LoginSandbox>())
{
    if (!sandbox_->ready())
        return;
    runtime_dir_ = sandbox_->runtimeDir();
    sway_ = WaylandCompositor::startSway(sandbox_->uid(), runtime_dir_, configure(runtime_dir_), outputs);
}

// static
std::unique_ptr<SwaySandbox> SwaySandbox::sideBySide()
{
    return std::make_unique<SwaySandbox>(
        [](const QString&) {
            return QString("output HEADLESS-1 resolution 640x480 position 0,0\n"
                           "output HEADLESS-2 resolution 800x600 position 640,0 scale 2\n");
        },
        2);
}

// The compositor ends before the sandbox that holds its runtime directory.
SwaySandbox::~SwaySandbox()
{
    sway_.reset();
    sandbox_.reset();
}

std::string SwaySandbox::error() const
{
    if (!sandbox_->ready())
        return sandbox_->error();
    if (!sway_)
        return "sway was not started";
    return sway_->error();
}

uint32_t SwaySandbox::uid() const
{
    return sandbox_->uid();
}

} // namespace testing_support
