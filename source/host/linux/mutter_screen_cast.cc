#include "host/linux/mutter_screen_cast.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>

#include <utility>

#include "base/linux/session_dbus.h"
#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "host/linux/mutter_display_config.h"
#include "host/linux/session_bound_dbus_call.h"

namespace host {

namespace {

const char kRemoteDesktopService[] = "org.gnome.Mutter.RemoteDesktop";
const char kRemoteDesktopPath[] = "/org/gnome/Mutter/RemoteDesktop";
const char kRemoteDesktopInterface[] = "org.gnome.Mutter.RemoteDesktop";
const char kRemoteDesktopSessionInterface[] = "org.gnome.Mutter.RemoteDesktop.Session";
const char kScreenCastService[] = "org.gnome.Mutter.ScreenCast";
const char kScreenCastPath[] = "/org/gnome/Mutter/ScreenCast";
const char kScreenCastInterface[] = "org.gnome.Mutter.ScreenCast";
const char kScreenCastSessionInterface[] = "org.gnome.Mutter.ScreenCast.Session";
const char kScreenCastStreamInterface[] = "org.gnome.Mutter.ScreenCast.Stream";
const char kDisplayConfigService[] = "org.gnome.Mutter.DisplayConfig";
const char kDisplayConfigPath[] = "/org/gnome/Mutter/DisplayConfig";
const char kDisplayConfigInterface[] = "org.gnome.Mutter.DisplayConfig";
const char kPropertiesInterface[] = "org.freedesktop.DBus.Properties";

// Mutter answers at once or not at all: a call that hangs must not hold anything for D-Bus's
// default of 25 seconds.
constexpr int kCallTimeoutMs = 5000;

base::LogEscaped errorText(const QDBusMessage& reply)
{
    return base::LogEscaped(reply.errorMessage());
}

} // namespace

MutterScreenCast::MutterScreenCast(unsigned int uid, QObject* parent)
    : WaylandCompositorSource(parent),
      uid_(uid),
      connection_name_(QString("telvo-mutter-%1").arg(uid)),
      connection_(base::SessionDBus::connectAsUser(uid, connection_name_))
{
    LOG(INFO) << "Ctor";
    connection_.connect(kDisplayConfigService, kDisplayConfigPath, kDisplayConfigInterface, "MonitorsChanged",
                        this, SLOT(onMonitorsChanged()));
}

MutterScreenCast::~MutterScreenCast()
{
    LOG(INFO) << "Dtor";
    stopSessions();
    if (connection_.isConnected())
        QDBusConnection::disconnectFromBus(connection_name_);
}

namespace {

bool screenCastRegistered(const QDBusConnection& connection)
{
    if (!connection.isConnected() || !connection.interface())
        return false;
    const QDBusReply<bool> registered = connection.interface()->isServiceRegistered(kScreenCastService);
    return registered.isValid() && registered.value();
}

} // namespace

bool MutterScreenCast::isAvailable() const
{
    return screenCastRegistered(connection_);
}

// static
bool MutterScreenCast::isAvailable(unsigned int uid)
{
    const QString name = QString("telvo-mutter-%1").arg(uid);
    const bool available = screenCastRegistered(base::SessionDBus::connectAsUser(uid, name));
    QDBusConnection::disconnectFromBus(name);
    return available;
}

void MutterScreenCast::forgetSessions()
{
    if (!stream_path_.isEmpty())
    {
        connection_.disconnect(kScreenCastService, stream_path_, kScreenCastStreamInterface,
                               "PipeWireStreamAdded", this, SLOT(onPipeWireStreamAdded(uint)));
    }
    if (!screen_cast_session_path_.isEmpty())
    {
        connection_.disconnect(kScreenCastService, screen_cast_session_path_, kScreenCastSessionInterface,
                               "Closed", this, SLOT(onSessionClosed(QDBusMessage)));
    }
    if (!remote_desktop_session_path_.isEmpty())
    {
        connection_.disconnect(kRemoteDesktopService, remote_desktop_session_path_,
                               kRemoteDesktopSessionInterface, "Closed", this,
                               SLOT(onSessionClosed(QDBusMessage)));
    }
    screen_cast_session_path_.clear();
    remote_desktop_session_path_.clear();
    stream_path_.clear();
    started_ = false;
    stream_info_ = StreamInfo();
}

void MutterScreenCast::onSessionClosed(const QDBusMessage& message)
{
    // Mutter ends its sessions on its own (the recorded monitor went, the screen was locked, the
    // user stopped the sharing): there is nothing left to stop, and the capture needs a new one.
    // Only the sessions of now count: the announcements of those stopped before may come late, and
    // the linked session's may follow the first.
    if (message.path().isEmpty() ||
        (message.path() != screen_cast_session_path_ && message.path() != remote_desktop_session_path_))
    {
        return;
    }
    LOG(WARNING) << "Mutter closed the screen cast session";
    forgetSessions();
    fail();
}

void MutterScreenCast::stopSessions()
{
    // Sent without waiting for Mutter: one that does not answer holds nothing here. Sessions whose
    // stop is lost end with this connection, as Mutter ends those of a client that left the bus.
    const auto stop = [this](const char* service, const QString& path, const char* interface) {
        connection_.send(QDBusMessage::createMethodCall(service, path, interface, "Stop"));
    };
    if (!remote_desktop_session_path_.isEmpty())
        stop(kRemoteDesktopService, remote_desktop_session_path_, kRemoteDesktopSessionInterface);
    if (!screen_cast_session_path_.isEmpty())
        stop(kScreenCastService, screen_cast_session_path_, kScreenCastSessionInterface);
}

void MutterScreenCast::start()
{
    stopSessions();
    forgetSessions();
    // Answers to the calls of an earlier start are dropped.
    ++generation_;
    whenMonitorsKnown([this, generation = generation_] {
        if (generation == generation_)
            startWithMonitors();
    });
}

void MutterScreenCast::startWithMonitors()
{
    const QString connector = connectorToRecord();
    if (connector.isEmpty())
    {
        LOG(ERROR) << "No monitor connector available";
        fail();
        return;
    }
    recorded_connector_ = connector;

    callAsync(
        kRemoteDesktopService, kRemoteDesktopPath, kRemoteDesktopInterface, "CreateSession", {},
        [this, connector](const QDBusMessage& remote_reply) {
            if (remote_reply.type() != QDBusMessage::ReplyMessage || remote_reply.arguments().isEmpty())
            {
                LOG(WARNING).noquote() << "RemoteDesktop.CreateSession failed:" << errorText(remote_reply)
                                       << "- capturing without compositor input";
                createScreenCast(connector, QString());
                return;
            }
            remote_desktop_session_path_ =
                remote_reply.arguments().constFirst().value<QDBusObjectPath>().path();
            connection_.connect(kRemoteDesktopService, remote_desktop_session_path_,
                                kRemoteDesktopSessionInterface, "Closed", this,
                                SLOT(onSessionClosed(QDBusMessage)));
            callAsync(
                kRemoteDesktopService, remote_desktop_session_path_, kPropertiesInterface, "Get",
                { kRemoteDesktopSessionInterface, "SessionId" },
                [this, connector](const QDBusMessage& id_reply) {
                    QString session_id;
                    if (id_reply.type() == QDBusMessage::ReplyMessage && !id_reply.arguments().isEmpty())
                    {
                        session_id =
                            id_reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
                    }
                    createScreenCast(connector, session_id);
                });
        });
}

void MutterScreenCast::createScreenCast(const QString& connector, const QString& session_id)
{
    QVariantMap properties;
    if (!session_id.isEmpty())
        properties.insert("remote-desktop-session-id", session_id);
    callAsync(
        kScreenCastService, kScreenCastPath, kScreenCastInterface, "CreateSession", { properties },
        [this, connector](const QDBusMessage& cast_reply) {
            if (cast_reply.type() != QDBusMessage::ReplyMessage || cast_reply.arguments().isEmpty())
            {
                LOG(ERROR).noquote() << "ScreenCast.CreateSession failed:" << errorText(cast_reply);
                fail();
                return;
            }
            screen_cast_session_path_ = cast_reply.arguments().constFirst().value<QDBusObjectPath>().path();
            connection_.connect(kScreenCastService, screen_cast_session_path_, kScreenCastSessionInterface,
                                "Closed", this, SLOT(onSessionClosed(QDBusMessage)));

            const QVariantMap record_properties { { "cursor-mode",
                                                    QVariant::fromValue(kCursorModeMetadata) } };
            callAsync(kScreenCastService, screen_cast_session_path_, kScreenCastSessionInterface,
                      "RecordMonitor", { connector, record_properties },
                      [this, connector](const QDBusMessage& record_reply) {
                          startRecording(connector, record_reply);
                      });
        });
}

void MutterScreenCast::startRecording(const QString& connector, const QDBusMessage& record_reply)
{
    if (record_reply.type() != QDBusMessage::ReplyMessage || record_reply.arguments().isEmpty())
    {
        LOG(ERROR).noquote() << "RecordMonitor failed:" << errorText(record_reply);
        fail();
        return;
    }
    stream_path_ = record_reply.arguments().constFirst().value<QDBusObjectPath>().path();

    // Before Start, so that the announcement cannot be missed.
    connection_.connect(kScreenCastService, stream_path_, kScreenCastStreamInterface, "PipeWireStreamAdded",
                        this, SLOT(onPipeWireStreamAdded(uint)));

    // With a remote desktop, Mutter starts the linked screen cast itself.
    const auto started = [this, connector](const QDBusMessage& start_reply) {
        if (start_reply.type() != QDBusMessage::ReplyMessage)
        {
            LOG(ERROR).noquote() << "Session.Start failed:" << errorText(start_reply);
            fail();
            return;
        }
        LOG(INFO).noquote() << "Mutter screen cast started, waiting for node (connector:"
                            << base::LogEscaped(connector) << ")";
    };
    if (supportsInput())
        callAsync(kRemoteDesktopService, remote_desktop_session_path_, kRemoteDesktopSessionInterface,
                  "Start", {}, started);
    else
        callAsync(kScreenCastService, screen_cast_session_path_, kScreenCastSessionInterface, "Start", {},
                  started);
}

void MutterScreenCast::callAsync(const char* service, const QString& path, const char* interface,
                                 const QString& method, const QList<QVariant>& arguments,
                                 const std::function<void(const QDBusMessage&)>& then)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    callForSession(connection_, message, kCallTimeoutMs, this, &generation_, then);
}

void MutterScreenCast::onPipeWireStreamAdded(unsigned int node)
{
    LOG(INFO) << "PipeWire stream added, node:" << node;
    stream_info_.nodeId = node;
    started_ = true;
    LOG(INFO) << "Mutter screen cast ready (node:" << node << ")";
    emit sig_started(true);
}

void MutterScreenCast::fail()
{
    started_ = false;
    emit sig_started(false);
}

QList<WaylandCompositorSource::MonitorInfo> MutterScreenCast::monitors() const
{
    // The layout of the last answer: a new one is asked for on the loop, not waited for.
    if (!monitors_valid_ && !monitors_query_pending_)
        const_cast<MutterScreenCast*>(this)->queryMonitors();
    return monitor_cache_;
}

QString MutterScreenCast::recordedMonitor() const
{
    return requested_monitor_.isEmpty() ? recorded_connector_ : requested_monitor_;
}

void MutterScreenCast::onMonitorsChanged()
{
    LOG(INFO) << "Monitor layout changed";
    monitors_valid_ = false;
}

void MutterScreenCast::whenMonitorsKnown(const std::function<void()>& then)
{
    if (monitors_valid_ && !monitors_query_pending_)
    {
        then();
        return;
    }
    after_monitors_.append(then);
    if (!monitors_query_pending_)
        queryMonitors();
}

void MutterScreenCast::queryMonitors()
{
    registerGnomeDisplayConfigTypes();
    // Set before the call: a failing call is not repeated until the layout changes.
    monitors_valid_ = true;
    monitors_query_pending_ = true;
    QDBusMessage message = QDBusMessage::createMethodCall(kDisplayConfigService, kDisplayConfigPath,
                                                          kDisplayConfigInterface, "GetCurrentState");
    auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        monitors_query_pending_ = false;
        readMonitors(watcher->reply());
        for (const std::function<void()>& then : std::exchange(after_monitors_, {}))
            then();
    });
}

void MutterScreenCast::readMonitors(const QDBusMessage& reply)
{
    monitor_cache_.clear();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 3)
    {
        LOG(ERROR).noquote() << "GetCurrentState failed:" << errorText(reply);
        return;
    }

    const auto monitors = qdbus_cast<QList<GnomeMonitor>>(reply.arguments().at(1));
    const auto logical_monitors = qdbus_cast<QList<GnomeLogicalMonitor>>(reply.arguments().at(2));
    for (const GnomeMonitor& monitor : monitors)
    {
        MonitorInfo info;
        info.connector = monitor.spec.connector;
        info.name = monitor.spec.product.isEmpty() ? monitor.spec.connector : monitor.spec.product;

        for (const GnomeMonitorMode& mode : monitor.modes)
        {
            if (mode.properties.value("is-current").toBool())
            {
                info.size = QSize(mode.width, mode.height);
                break;
            }
        }
        if ((info.size.width() < 1 || info.size.height() < 1) && !monitor.modes.isEmpty())
            info.size = QSize(monitor.modes.constFirst().width, monitor.modes.constFirst().height);

        for (const GnomeLogicalMonitor& logical : logical_monitors)
        {
            const bool lists_it =
                std::any_of(logical.monitors.begin(), logical.monitors.end(),
                            [&](const GnomeMonitorSpec& spec) { return spec.connector == info.connector; });
            if (lists_it)
            {
                info.position = QPoint(logical.x, logical.y);
                info.primary = logical.primary;
                break;
            }
        }
        monitor_cache_.append(info);
    }
    LOG(INFO) << "Monitor layout:" << monitor_cache_.size() << "monitor(s)";
}

QString MutterScreenCast::connectorToRecord() const
{
    if (!requested_monitor_.isEmpty())
    {
        for (const MonitorInfo& monitor : monitor_cache_)
        {
            if (monitor.connector == requested_monitor_)
                return requested_monitor_;
        }
        LOG(INFO).noquote() << "Requested monitor" << base::LogEscaped(requested_monitor_)
                            << "is gone; using primary";
    }
    for (const MonitorInfo& monitor : monitor_cache_)
    {
        if (monitor.primary)
            return monitor.connector;
    }
    return monitor_cache_.isEmpty() ? QString() : monitor_cache_.constFirst().connector;
}

void MutterScreenCast::sendInput(const QString& method, const QList<QVariant>& arguments)
{
    if (!started_ || !supportsInput())
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(kRemoteDesktopService, remote_desktop_session_path_,
                                                          kRemoteDesktopSessionInterface, method);
    message.setArguments(arguments);
    connection_.send(message);
}

void MutterScreenCast::notifyPointerMotionAbsolute(double x, double y)
{
    sendInput("NotifyPointerMotionAbsolute", { stream_path_, x, y });
}

void MutterScreenCast::notifyPointerButton(int button, bool pressed)
{
    sendInput("NotifyPointerButton", { button, pressed });
}

void MutterScreenCast::notifyPointerAxis(double dx, double dy)
{
    sendInput("NotifyPointerAxis", { dx, dy, QVariant::fromValue(0u) });
}

void MutterScreenCast::notifyPointerAxisDiscrete(unsigned int axis, int steps)
{
    sendInput("NotifyPointerAxisDiscrete", { axis, steps });
}

void MutterScreenCast::notifyKeyboardKeycode(int keycode, bool pressed)
{
    sendInput("NotifyKeyboardKeycode", { static_cast<uint>(keycode), pressed });
}

void MutterScreenCast::notifyKeyboardKeysym(int keysym, bool pressed)
{
    sendInput("NotifyKeyboardKeysym", { static_cast<uint>(keysym), pressed });
}

} // namespace host
