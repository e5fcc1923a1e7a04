#include "host/linux/wayland_portal.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>

#include <fcntl.h>
#include <unistd.h>

#include <iterator>
#include <memory>

#include "base/linux/session_dbus.h"
#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "host/linux/session_bound_dbus_call.h"

namespace host {

namespace {

const char kPortalService[] = "org.freedesktop.portal.Desktop";
const char kPortalPath[] = "/org/freedesktop/portal/desktop";
const char kScreenCastInterface[] = "org.freedesktop.portal.ScreenCast";
const char kRemoteDesktopInterface[] = "org.freedesktop.portal.RemoteDesktop";
const char kRequestInterface[] = "org.freedesktop.portal.Request";
const char kSessionInterface[] = "org.freedesktop.portal.Session";
const char kPropertiesInterface[] = "org.freedesktop.DBus.Properties";
const char kNotAllowedError[] = "org.freedesktop.portal.Error.NotAllowed";
const char kAccessDeniedError[] = "org.freedesktop.DBus.Error.AccessDenied";

constexpr uint32_t kDeviceKeyboardAndPointer = 3;
constexpr uint32_t kSourceMonitor = 1;
constexpr uint32_t kCursorHidden = 1;
constexpr uint32_t kCursorEmbedded = 2;
constexpr uint32_t kCursorMetadata = 4;
constexpr uint32_t kPersistUntilRevoked = 2;
constexpr int kProbeTimeoutMs = 3000;
// A portal that stops answering holds nothing of the agent longer than this per call.
constexpr int kCallTimeoutMs = 5000;

QDBusMessage propertyGet(const QString& interface, const QString& property)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPropertiesInterface, "Get");
    message.setArguments({ interface, property });
    return message;
}

uint32_t unsignedValue(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt();
}

// A D-Bus structure of two signed integers, as the portal sends stream sizes and positions.
bool readIntPair(const QVariant& value, int* first, int* second)
{
    if (!value.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType)
        return false;
    argument.beginStructure();
    argument >> *first >> *second;
    argument.endStructure();
    return true;
}

} // namespace

WaylandPortal::WaylandPortal(unsigned int uid, QObject* parent)
    : WaylandCompositorSource(parent),
      connection_name_(QString("telvo-portal-%1").arg(uid)),
      connection_(base::SessionDBus::connectAsUser(uid, connection_name_))
{
    QString unique_name = connection_.baseService();
    if (unique_name.startsWith(':'))
        unique_name.remove(0, 1);
    sender_token_ = unique_name.replace('.', '_');
}

WaylandPortal::~WaylandPortal()
{
    closeSession();
    if (connection_.isConnected())
        QDBusConnection::disconnectFromBus(connection_name_);
}

// static
bool WaylandPortal::isScreenCastAvailable(unsigned int uid)
{
    const QString name = QString("telvo-portal-probe-%1").arg(uid);
    QDBusConnection connection = base::SessionDBus::connectAsUser(uid, name);
    if (!connection.isConnected())
        return false;
    const QDBusMessage reply = connection.call(propertyGet(kScreenCastInterface, "AvailableSourceTypes"),
                                               QDBus::Block, kProbeTimeoutMs);
    QDBusConnection::disconnectFromBus(name);
    return unsignedValue(reply) != 0;
}

void WaylandPortal::start()
{
    refused_ = false;
    closeSession();
    queryCapabilities();
}

void WaylandPortal::callAsync(const QDBusMessage& message,
                              const std::function<void(const QDBusMessage&)>& then)
{
    callForSession(connection_, message, kCallTimeoutMs, this, &generation_, then);
}

void WaylandPortal::queryCapabilities()
{
    const struct
    {
        const char* interface;
        const char* property;
        uint32_t* value;
    } reads[] = {
        { kScreenCastInterface, "version", &screen_cast_version_ },
        { kScreenCastInterface, "AvailableSourceTypes", &source_types_ },
        { kScreenCastInterface, "AvailableCursorModes", &cursor_modes_ },
        { kRemoteDesktopInterface, "version", &remote_desktop_version_ },
        { kRemoteDesktopInterface, "AvailableDeviceTypes", &device_types_ },
    };
    // Asked together and waited for on the loop: the session is created once all have answered
    // or timed out (an unanswered property reads as none).
    auto unanswered = std::make_shared<int>(static_cast<int>(std::size(reads)));
    for (const auto& read : reads)
    {
        callAsync(propertyGet(read.interface, read.property), [this, value = read.value,
                                                               unanswered](const QDBusMessage& reply) {
            *value = unsignedValue(reply);
            if (--*unanswered > 0)
                return;
            LOG(INFO).nospace() << "Portal capabilities (ScreenCast v" << screen_cast_version_
                                << ", RemoteDesktop v" << remote_desktop_version_
                                << ", cursor modes: " << cursor_modes_ << ", source types: " << source_types_
                                << ", device types: " << device_types_ << ")";
            createSession();
        });
    }
}

QString WaylandPortal::newToken(const QString& prefix)
{
    return prefix + QString::number(++token_counter_);
}

QString WaylandPortal::prepareRequest(const QString& prefix)
{
    const QString token = newToken(prefix);
    request_path_ = QString("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender_token_, token);
    connection_.connect(kPortalService, request_path_, kRequestInterface, "Response", this,
                        SLOT(onResponse(uint, QVariantMap)));
    return token;
}

void WaylandPortal::dropResponseSubscription()
{
    if (request_path_.isEmpty())
        return;
    connection_.disconnect(kPortalService, request_path_, kRequestInterface, "Response", this,
                           SLOT(onResponse(uint, QVariantMap)));
    request_path_.clear();
}

void WaylandPortal::issueRequest(const QString& interface, const QString& method,
                                 const QList<QVariant>& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kPortalService, kPortalPath, interface, method);
    message.setArguments(arguments);
    callAsync(message, [this, method](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ErrorMessage)
        {
            LOG(ERROR).noquote() << method << "failed:" << base::LogEscaped(reply.errorMessage());
            // The portal (or the bus on its behalf) says no as surely as the user's "cancel" does.
            if (reply.errorName() == kNotAllowedError || reply.errorName() == kAccessDeniedError)
                refused_ = true;
            fail();
        }
    });
}

void WaylandPortal::createSession()
{
    step_ = Step::CREATE_SESSION;
    QVariantMap options;
    options.insert("handle_token", prepareRequest("telvo_req"));
    options.insert("session_handle_token", newToken("telvo_ses"));
    issueRequest(kRemoteDesktopInterface, "CreateSession", { options });
}

void WaylandPortal::selectDevices()
{
    step_ = Step::SELECT_DEVICES;
    QVariantMap options;
    options.insert("handle_token", prepareRequest("telvo_req"));
    const uint32_t types =
        device_types_ ? (device_types_ & kDeviceKeyboardAndPointer) : kDeviceKeyboardAndPointer;
    options.insert("types", QVariant::fromValue(types));
    if (remote_desktop_version_ > 1)
        options.insert("persist_mode", QVariant::fromValue(kPersistUntilRevoked));
    issueRequest(kRemoteDesktopInterface, "SelectDevices",
                 { QVariant::fromValue(QDBusObjectPath(session_handle_)), options });
}

void WaylandPortal::selectSources()
{
    step_ = Step::SELECT_SOURCES;
    QVariantMap options;
    options.insert("handle_token", prepareRequest("telvo_req"));
    const uint32_t types = (source_types_ == 0 || (source_types_ & kSourceMonitor)) ? kSourceMonitor : 0;
    options.insert("types", QVariant::fromValue(types));
    options.insert("multiple", false);
    uint32_t cursor_mode = kCursorHidden;
    if (cursor_modes_ & kCursorMetadata)
        cursor_mode = kCursorMetadata;
    else if (cursor_modes_ & kCursorEmbedded)
        cursor_mode = kCursorEmbedded;
    options.insert("cursor_mode", QVariant::fromValue(cursor_mode));
    issueRequest(kScreenCastInterface, "SelectSources",
                 { QVariant::fromValue(QDBusObjectPath(session_handle_)), options });
}

void WaylandPortal::startSession()
{
    step_ = Step::START;
    QVariantMap options;
    options.insert("handle_token", prepareRequest("telvo_req"));
    issueRequest(kRemoteDesktopInterface, "Start",
                 { QVariant::fromValue(QDBusObjectPath(session_handle_)), QString(""), options });
}

void WaylandPortal::onResponse(uint response, const QVariantMap& results)
{
    LOG(INFO) << "Portal Response received (step:" << static_cast<int>(step_) << "response:" << response
              << ")";
    dropResponseSubscription();

    if (response != 0)
    {
        LOG(ERROR) << "Portal request rejected (step:" << static_cast<int>(step_) << "response:" << response
                   << ")";
        refused_ = true;
        fail();
        return;
    }

    switch (step_)
    {
        case Step::CREATE_SESSION:
        {
            // Sent as a string, though it names an object.
            const QVariant handle = results.value("session_handle");
            session_handle_ = handle.userType() == qMetaTypeId<QDBusObjectPath>()
                                  ? handle.value<QDBusObjectPath>().path()
                                  : handle.toString();
            if (session_handle_.isEmpty())
            {
                LOG(ERROR) << "Portal returned an empty session handle";
                fail();
                return;
            }
            connection_.connect(kPortalService, session_handle_, kSessionInterface, "Closed", this,
                                SLOT(onSessionClosed(QVariantMap)));
            selectDevices();
            break;
        }
        case Step::SELECT_DEVICES: selectSources(); break;
        case Step::SELECT_SOURCES: startSession(); break;
        case Step::START:
            if (!results.contains("streams"))
            {
                LOG(ERROR) << "Portal returned no streams";
                fail();
                return;
            }
            readStreams(results.value("streams"));
            break;
        default: break;
    }
}

void WaylandPortal::readStreams(const QVariant& streams)
{
    bool found = false;
    if (streams.canConvert<QDBusArgument>())
    {
        const QDBusArgument argument = streams.value<QDBusArgument>();
        argument.beginArray();
        if (!argument.atEnd())
        {
            uint node = 0;
            QVariantMap properties;
            argument.beginStructure();
            argument >> node >> properties;
            argument.endStructure();
            found = true;
            stream_.nodeId = node;
            int first = 0;
            int second = 0;
            if (properties.contains("size") && readIntPair(properties.value("size"), &first, &second))
                stream_.size = QSize(first, second);
            if (properties.contains("position") && readIntPair(properties.value("position"), &first, &second))
                stream_.position = QPoint(first, second);
        }
        // The remaining streams are not read: only the first monitor is shared.
        argument.endArray();
    }
    if (!found)
    {
        LOG(ERROR) << "Portal returned no streams";
        fail();
        return;
    }
    openPipeWireRemote();
}

void WaylandPortal::openPipeWireRemote()
{
    QDBusMessage message = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenCastInterface,
                                                          "OpenPipeWireRemote");
    message.setArguments({ QVariant::fromValue(QDBusObjectPath(session_handle_)), QVariantMap() });
    callAsync(message, [this](const QDBusMessage& reply) { takePipeWireRemote(reply); });
}

void WaylandPortal::takePipeWireRemote(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    {
        LOG(ERROR).noquote() << "OpenPipeWireRemote failed:" << base::LogEscaped(reply.errorMessage());
        fail();
        return;
    }

    // The reply closes its own copy.
    const QDBusUnixFileDescriptor descriptor =
        reply.arguments().constFirst().value<QDBusUnixFileDescriptor>();
    const int fd = descriptor.isValid() ? fcntl(descriptor.fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
    if (fd < 0)
    {
        LOG(ERROR) << "Unable to duplicate the PipeWire file descriptor";
        fail();
        return;
    }
    pipewire_fd_ = fd;
    step_ = Step::STARTED;
    LOG(INFO) << "Wayland portal session started (node:" << stream_.nodeId << "size:" << stream_.size << ")";
    emit sig_started(true);
}

void WaylandPortal::fail()
{
    step_ = Step::FAILED;
    emit sig_started(false);
}

void WaylandPortal::onSessionClosed(const QVariantMap& details)
{
    Q_UNUSED(details);
    LOG(INFO) << "Wayland portal session closed";
    connection_.disconnect(kPortalService, session_handle_, kSessionInterface, "Closed", this,
                           SLOT(onSessionClosed(QVariantMap)));
    session_handle_.clear();
    step_ = Step::FAILED;
    emit sig_closed();
}

void WaylandPortal::closeSession()
{
    if (pipewire_fd_ >= 0)
    {
        close(pipewire_fd_);
        pipewire_fd_ = -1;
    }
    dropResponseSubscription();
    if (!session_handle_.isEmpty())
    {
        connection_.disconnect(kPortalService, session_handle_, kSessionInterface, "Closed", this,
                               SLOT(onSessionClosed(QVariantMap)));
        // Not waited for: a portal that stopped answering must not hold the agent.
        connection_.send(
            QDBusMessage::createMethodCall(kPortalService, session_handle_, kSessionInterface, "Close"));
        session_handle_.clear();
    }
    ++generation_;
    step_ = Step::IDLE;
    stream_ = StreamInfo();
}

void WaylandPortal::sendInput(const QString& method, const QList<QVariant>& arguments)
{
    if (step_ != Step::STARTED)
        return;
    QDBusMessage message =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kRemoteDesktopInterface, method);
    QList<QVariant> all { QVariant::fromValue(QDBusObjectPath(session_handle_)), QVariantMap() };
    all.append(arguments);
    message.setArguments(all);
    connection_.send(message);
}

void WaylandPortal::notifyPointerMotionAbsolute(double x, double y)
{
    sendInput("NotifyPointerMotionAbsolute", { QVariant::fromValue(stream_.nodeId), x, y });
}

void WaylandPortal::notifyPointerButton(int button, bool pressed)
{
    sendInput("NotifyPointerButton", { button, QVariant::fromValue(pressed ? 1u : 0u) });
}

void WaylandPortal::notifyPointerAxis(double dx, double dy)
{
    sendInput("NotifyPointerAxis", { dx, dy });
}

void WaylandPortal::notifyPointerAxisDiscrete(unsigned int axis, int steps)
{
    sendInput("NotifyPointerAxisDiscrete", { axis, steps });
}

void WaylandPortal::notifyKeyboardKeycode(int keycode, bool pressed)
{
    sendInput("NotifyKeyboardKeycode", { keycode, QVariant::fromValue(pressed ? 1u : 0u) });
}

void WaylandPortal::notifyKeyboardKeysym(int keysym, bool pressed)
{
    sendInput("NotifyKeyboardKeysym", { keysym, QVariant::fromValue(pressed ? 1u : 0u) });
}

} // namespace host
