#include "host/desktop/capture/screen_capturer_kwin.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale_argb.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <functional>
#include <utility>

#include "base/desktop/frame.h"
#include "base/desktop/mouse_cursor.h"
#include "base/linux/process_files.h"
#include "base/linux/session_dbus.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "host/desktop/capture/cursor_plane_mapping.h"
#include "host/linux/drm_cursor_plane_source.h"

namespace host {

namespace {

constexpr char kService[] = "org.kde.KWin.ScreenShot2";
constexpr char kPath[] = "/org/kde/KWin/ScreenShot2";
constexpr char kInterface[] = "org.kde.KWin.ScreenShot2";
constexpr char kPermissionVariable[] = "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS";

// KWin's number for 8-bit red, green, blue, alpha in memory order; every other format it sends is
// blue, green, red, alpha in memory.
constexpr uint32_t kFormatRgba8888 = 17;
constexpr double kRequiredMegapixelsPerSecond = 80.0;
constexpr int64_t kOutputRefreshIntervalNs = 2'000'000'000;
constexpr int kProbeChunk = 65536;
constexpr QPoint kDefaultDpi(96, 96);
// KWin writes the image after its reply; one that stops writing must not hold the screen worker.
constexpr std::chrono::milliseconds kPipeTimeout(5000);
// KWin answers a screenshot call at once and writes the image afterwards.
constexpr std::chrono::milliseconds kCallTimeout(5000);

int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QVariantMap captureOptions()
{
    return QVariantMap { { "include-cursor", false } };
}

// Reads up to |expected| bytes (into |destination|, or discarded when it is null) until the writer
// closes its end or the deadline passes; returns how many arrived.
int64_t readPipe(int fd, uint8_t* destination, int64_t expected)
{
    const auto deadline = std::chrono::steady_clock::now() + kPipeTimeout;
    std::unique_ptr<uint8_t[]> scratch(destination ? nullptr : new uint8_t[kProbeChunk]);
    int64_t done = 0;
    while (done < expected)
    {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd entry { fd, POLLIN, 0 };
        const int ready = poll(&entry, 1, left > 0 ? static_cast<int>(left) : 0);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;

        const size_t wanted = static_cast<size_t>(
            destination ? expected - done : std::min<int64_t>(expected - done, kProbeChunk));
        const ssize_t got = read(fd, destination ? destination + done : scratch.get(), wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

// The reply's metadata; a missing key reads as 0.
struct ImageInfo
{
    int width = 0;
    int height = 0;
    int stride = 0;
    uint32_t format = 0;

    explicit ImageInfo(const QDBusMessage& reply)
    {
        const QVariantMap map = qdbus_cast<QVariantMap>(reply.arguments().value(0));
        width = map.value("width").toInt();
        height = map.value("height").toInt();
        stride = map.value("stride").toInt();
        format = map.value("format").toUInt();
    }

    // Rows hold the pixels, and the whole image fits one buffer.
    bool isValid() const
    {
        return width >= 1 && height >= 1 && static_cast<int64_t>(stride) >= 4 * static_cast<int64_t>(width) &&
               static_cast<int64_t>(stride) * height <= std::numeric_limits<int32_t>::max();
    }

    int64_t byteCount() const { return static_cast<int64_t>(stride) * height; }
};

// The screenshot call with the write end of a fresh pipe; |read_end| gets the other end (-1 when no
// pipe could be made, and then the message is empty). No write end stays open here once the message
// has been sent. A plain message with a deadline: a proxy would ask KWin for its interfaces first,
// on this thread, with D-Bus's long default.
QDBusMessage screenshotCall(const QString& output, int* read_end)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
    {
        *read_end = -1;
        return QDBusMessage();
    }
    *read_end = fds[0];
    QDBusUnixFileDescriptor write_end(fds[1]);
    close(fds[1]);
    const QVariant pipe = QVariant::fromValue(write_end);
    write_end = QDBusUnixFileDescriptor();
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, kInterface, output.isEmpty() ? "CaptureWorkspace" : "CaptureScreen");
    if (output.isEmpty())
        call << captureOptions() << pipe;
    else
        call << output << captureOptions() << pipe;
    return call;
}

QDBusMessage callWithPipe(const QDBusConnection& connection, const QString& output, int* read_end)
{
    const QDBusMessage call = screenshotCall(output, read_end);
    if (*read_end < 0)
        return QDBusMessage();
    return connection.call(call, QDBus::Block, static_cast<int>(kCallTimeout.count()));
}

bool isUnanswered(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return false;
    const QDBusError::ErrorType type = QDBusError(reply).type();
    return type == QDBusError::NoReply || type == QDBusError::Timeout || type == QDBusError::TimedOut;
}

// The megapixels per second of a whole-screen screenshot that KWin answered with |reply|, its
// image read from |read_end|, from |start| on; 0 when the image did not come whole.
double throughputMpps(const QDBusMessage& reply, int read_end, std::chrono::steady_clock::time_point start)
{
    const ImageInfo info(reply);
    if (reply.type() != QDBusMessage::ReplyMessage || !info.isValid())
        return 0.0;
    const int64_t got = readPipe(read_end, nullptr, info.byteCount());
    const int64_t elapsed_us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
    if (got != info.byteCount() || elapsed_us <= 0)
        return 0.0;
    return (static_cast<double>(info.width) * info.height / 1e6) / (static_cast<double>(elapsed_us) / 1e6);
}

// One probe of four screenshots, each asked when the one before has been answered, on the loop of
// the thread that started it. The first screenshot warms up. One that KWin does not answer ends
// the probe: the others would wait as long.
class ThroughputProbe : public std::enable_shared_from_this<ThroughputProbe>
{
public:
    ThroughputProbe(uint32_t uid, QObject* context, std::function<void(std::optional<bool>)> done)
        : name_(QString("telvo-kwin-probe-%1").arg(uid)),
          connection_(base::SessionDBus::connectAsUser(uid, name_)),
          context_(context),
          done_(std::move(done))
    {
    }

    ~ThroughputProbe()
    {
        if (connection_.isConnected())
            QDBusConnection::disconnectFromBus(name_);
    }

    bool reachesKwin() const
    {
        return connection_.isConnected() && connection_.interface() &&
               connection_.interface()->isServiceRegistered(kService).value();
    }

    void askNext()
    {
        int read_end = -1;
        const QDBusMessage call = screenshotCall(QString(), &read_end);
        if (read_end < 0)
        {
            finish(false);
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        auto* watcher = new QDBusPendingCallWatcher(
            connection_.asyncCall(call, static_cast<int>(kCallTimeout.count())), context_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context_,
                         [self = shared_from_this(), watcher, read_end, start] {
                             watcher->deleteLater();
                             self->onAnswer(watcher->reply(), read_end, start);
                         });
    }

    void finish(std::optional<bool> verdict)
    {
        if (done_)
            std::exchange(done_, {})(verdict);
    }

private:
    void onAnswer(const QDBusMessage& reply, int read_end, std::chrono::steady_clock::time_point start)
    {
        if (isUnanswered(reply))
        {
            close(read_end);
            LOG(WARNING) << "KWin did not answer the screenshot probe within" << kCallTimeout.count() << "ms";
            finish(std::nullopt);
            return;
        }
        const double throughput = throughputMpps(reply, read_end, start);
        close(read_end);
        if (++answered_ > 1)
            best_ = std::max(best_, throughput);
        if (answered_ < 4)
        {
            askNext();
            return;
        }
        const bool usable = best_ >= kRequiredMegapixelsPerSecond;
        LOG(INFO) << "KWin ScreenShot2 throughput:" << best_ << "MP/s (required"
                  << kRequiredMegapixelsPerSecond << ") ->" << (usable ? "usable" : "too slow");
        finish(usable);
    }

    const QString name_;
    QDBusConnection connection_;
    QObject* const context_;
    std::function<void(std::optional<bool>)> done_;
    int answered_ = 0;
    double best_ = 0.0;
};

// The first kwin_wayland process of the user; 0 when there is none.
pid_t kwinProcess(uint32_t uid)
{
    const QFileInfoList entries =
        QDir("/proc").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
    {
        bool is_number = false;
        const uint32_t pid = entry.fileName().toUInt(&is_number);
        if (!is_number || entry.ownerId() != uid)
            continue;
        if (base::ProcessFiles::read(static_cast<pid_t>(pid), "/comm").split('\n').value(0).trimmed() ==
            "kwin_wayland")
        {
            return static_cast<pid_t>(pid);
        }
    }
    return 0;
}

// The user's KWin runs with the permission check turned off.
bool kwinAllowsScreenshots(uint32_t uid)
{
    const pid_t pid = kwinProcess(uid);
    if (pid == 0)
        return false;
    const QList<QByteArray> environment =
        base::ProcessFiles::splitAtNul(base::ProcessFiles::read(pid, "/environ"));
    for (const QByteArray& item : environment)
    {
        const qsizetype equals = item.indexOf('=');
        if (equals < 1 || item.left(equals) != kPermissionVariable)
            continue;
        bool ok = false;
        if (item.mid(equals + 1).toInt(&ok) == 1 && ok)
            return true;
    }
    return false;
}

} // namespace

ScreenCapturerKwin::ScreenCapturerKwin(uint32_t uid, std::unique_ptr<CursorPlaneSource> cursor_source,
                                       QObject* parent)
    : ScreenCapturer(LINUX_KWIN, parent),
      uid_(uid),
      connection_name_(QString("telvo-kwin-%1").arg(uid)),
      connection_(base::SessionDBus::connectAsUser(uid, connection_name_)),
      cursor_source_(std::move(cursor_source))
{
}

ScreenCapturerKwin::~ScreenCapturerKwin()
{
    if (connection_.isConnected())
        QDBusConnection::disconnectFromBus(connection_name_);
}

// static
void ScreenCapturerKwin::probe(uint32_t uid, QObject* context, std::function<void(std::optional<bool>)> done)
{
    // Not a KWin session: nothing to say, at every probe round.
    if (kwinProcess(uid) == 0)
    {
        done(false);
        return;
    }
    if (!kwinAllowsScreenshots(uid))
    {
        LOG(INFO)
            << "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS is not set for KWin; ScreenShot2 is unavailable for the "
               "agent";
        done(false);
        return;
    }
    auto run = std::make_shared<ThroughputProbe>(uid, context, std::move(done));
    // A KWin that has not offered ScreenShot2 yet may still: no verdict on it.
    if (run->reachesKwin())
        run->askNext();
    else
        run->finish(std::nullopt);
}

// static
QByteArray ScreenCapturerKwin::compositorProcess(uint32_t uid)
{
    const pid_t pid = kwinProcess(uid);
    if (pid == 0)
        return QByteArray();
    // A pid comes back for another process; with its start time (field 22 of stat, after the
    // command in parentheses) it names one process.
    const QByteArray stat = base::ProcessFiles::read(pid, "/stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return QByteArray::number(pid) + ':' + fields.value(19);
}

// static
ScreenCapturerKwin* ScreenCapturerKwin::create(uint32_t uid, QObject* parent)
{
    // Without a graphics card whose cursor plane can be read, the pointer is not shown.
    return create(uid, DrmCursorPlaneSource::create(), parent);
}

// static
ScreenCapturerKwin* ScreenCapturerKwin::create(uint32_t uid, std::unique_ptr<CursorPlaneSource> cursor_source,
                                               QObject* parent)
{
    std::unique_ptr<ScreenCapturerKwin> capturer(
        new ScreenCapturerKwin(uid, std::move(cursor_source), parent));
    if (!capturer->init())
        return nullptr;
    return capturer.release();
}

// static
int64_t ScreenCapturerKwin::screenId(const QString& output_name)
{
    uint32_t hash = 2166136261u;
    for (const QChar unit : output_name)
        hash = (hash ^ unit.unicode()) * 16777619u;
    return hash & 0x7FFFFFFF;
}

bool ScreenCapturerKwin::init()
{
    if (!connection_.isConnected())
    {
        LOG(ERROR) << "No session bus connection";
        return false;
    }
    if (!connection_.interface() || !connection_.interface()->isServiceRegistered(kService).value())
    {
        LOG(ERROR) << "org.kde.KWin.ScreenShot2 is not available";
        return false;
    }

    Error error;
    if (!captureFrame(&error) || error != SUCCEEDED)
    {
        LOG(ERROR) << "Initial KWin capture failed";
        return false;
    }
    LOG(INFO) << "KWin ScreenShot2 capturer initialized, workspace:" << screen_rect_.size();
    return true;
}

void ScreenCapturerKwin::refreshOutputs()
{
    last_output_refresh_ = steadyNowNs();
    const QString socket = base::SessionUtil::waylandSocket(uid_);
    if (socket.isEmpty())
        return;
    QList<WaylandOutputLayout::Output> outputs = WaylandOutputLayout::query(socket);
    if (!outputs.isEmpty())
        outputs_ = std::move(outputs);
}

const WaylandOutputLayout::Output* ScreenCapturerKwin::selectedOutput() const
{
    if (selected_output_.isEmpty())
        return nullptr;
    for (const WaylandOutputLayout::Output& output : outputs_)
    {
        if (output.name == selected_output_)
            return &output;
    }
    return nullptr;
}

int ScreenCapturerKwin::screenCount()
{
    if (last_output_refresh_ == 0 || steadyNowNs() - last_output_refresh_ > kOutputRefreshIntervalNs)
        refreshOutputs();
    return outputs_.isEmpty() ? 1 : static_cast<int>(outputs_.size());
}

uint64_t ScreenCapturerKwin::screenLayoutSerial()
{
    // The outputs as screenCount last refreshed them: a query every cycle would cost a Wayland
    // connection each.
    ScreenList list;
    listOutputs(&list);
    return layout_serial_.follow(list);
}

bool ScreenCapturerKwin::screenList(ScreenList* screens)
{
    refreshOutputs();
    listOutputs(screens);
    return true;
}

void ScreenCapturerKwin::listOutputs(ScreenList* screens) const
{
    screens->screens.clear();
    screens->resolutions.clear();
    if (outputs_.isEmpty())
    {
        Screen screen;
        screen.id = 0;
        screen.position = QPoint(0, 0);
        screen.resolution = screen_rect_.size();
        screen.dpi = kDefaultDpi;
        screen.is_primary = true;
        screens->screens.append(screen);
        screens->resolutions.append(screen_rect_.size());
        return;
    }

    for (const WaylandOutputLayout::Output& output : outputs_)
    {
        Screen screen;
        screen.id = screenId(output.name);
        screen.title = output.name;
        screen.position = output.logicalRect.topLeft();
        screen.resolution = output.logicalRect.size();
        screen.dpi = kDefaultDpi;
        screens->screens.append(screen);
        screens->resolutions.append(screen.resolution);
    }
    const auto at_origin = std::find_if(screens->screens.begin(), screens->screens.end(),
                                        [](const Screen& screen) { return screen.position == QPoint(0, 0); });
    (at_origin != screens->screens.end() ? *at_origin : screens->screens.first()).is_primary = true;
}

bool ScreenCapturerKwin::selectScreen(int64_t screen_id)
{
    refreshOutputs();
    if (outputs_.isEmpty())
    {
        selected_output_.clear();
        return true;
    }

    const auto found = std::find_if(outputs_.cbegin(), outputs_.cend(), [screen_id](const auto& output) {
        return screenId(output.name) == screen_id;
    });
    if (found == outputs_.cend())
    {
        LOG(ERROR) << "KWin selectScreen: unknown screen id" << screen_id;
        return false;
    }
    if (found->name != selected_output_)
    {
        selected_output_ = found->name;
        frames_.reset();
    }
    LOG(INFO) << "KWin selected screen:" << selected_output_;
    return true;
}

int64_t ScreenCapturerKwin::currentScreen() const
{
    return selected_output_.isEmpty() ? 0 : screenId(selected_output_);
}

bool ScreenCapturerKwin::capture()
{
    int read_end = -1;
    const QDBusMessage reply = callWithPipe(connection_, selected_output_, &read_end);
    if (read_end < 0)
    {
        PLOG(ERROR) << "pipe2 failed";
        return false;
    }
    // Closed when the capture ends, however it ends.
    const std::unique_ptr<int, void (*)(int*)> read_end_closer(&read_end, [](int* fd) { close(*fd); });

    if (reply.type() != QDBusMessage::ReplyMessage)
    {
        LOG(ERROR) << "CaptureWorkspace failed:" << reply.errorMessage();
        return false;
    }

    const ImageInfo info(reply);
    if (!info.isValid())
    {
        LOG(ERROR) << "Invalid capture metadata: size" << info.width << info.height << "stride"
                   << info.stride;
        return false;
    }

    image_.resize(static_cast<qsizetype>(info.byteCount()));
    const int64_t got = readPipe(read_end, reinterpret_cast<uint8_t*>(image_.data()), info.byteCount());
    if (got < info.byteCount())
    {
        LOG(ERROR) << "Short read from KWin pipe:" << got << "/" << info.byteCount();
        return false;
    }

    const QSize size(info.width, info.height);
    base::Frame* frame = frames_.frameFor(size, LINUX_KWIN);
    if (!frame)
        return false;
    const uint8_t* source = reinterpret_cast<const uint8_t*>(image_.constData());
    if (info.format == kFormatRgba8888)
        libyuv::ABGRToARGB(source, info.stride, frame->frameData(), frame->stride(), info.width, info.height);
    else
        libyuv::ARGBCopy(source, info.stride, frame->frameData(), frame->stride(), info.width, info.height);

    screen_rect_ = QRect(QPoint(0, 0), size);
    QRect united;
    for (const WaylandOutputLayout::Output& output : outputs_)
        united = united.united(output.logicalRect);
    desktop_rect_ = united.isValid() ? QRect(QPoint(0, 0), united.size()) : screen_rect_;

    const WaylandOutputLayout::Output* selected = selectedOutput();
    frame->setTopLeft(selected ? selected->logicalRect.topLeft() - united.topLeft() : QPoint(0, 0));
    return true;
}

base::Frame* ScreenCapturerKwin::captureFrame(Error* error)
{
    frames_.advance();
    *error = TEMPORARY;
    if (!capture())
        return nullptr;
    *error = SUCCEEDED;
    return frames_.finish();
}

const base::MouseCursor* ScreenCapturerKwin::captureCursor()
{
    if (!cursor_source_)
        return nullptr;

    CursorPlaneSource::Plane plane;
    if (!cursor_source_->findCursorPlane(&plane))
        return nullptr;

    // The pointer is the hotspot's place, in the pixels of the image that was captured.
    const CursorPlaneMapping::Result mapped =
        CursorPlaneMapping::map(plane.position + plane.hotspot, plane.connector, plane.crtc_width, outputs_,
                                selected_output_, screen_rect_.width());
    cursor_position_ = mapped.position;

    if (plane.framebuffer_id == last_cursor_framebuffer_)
        return nullptr;
    last_cursor_framebuffer_ = plane.framebuffer_id;

    QByteArray image;
    const int64_t expected = static_cast<int64_t>(plane.size.width()) * plane.size.height() * 4;
    const CursorPlaneSource::ImageRead read = plane.size.isEmpty() ? CursorPlaneSource::ImageRead::FAILED
                                                                   : cursor_source_->readImage(plane, &image);
    if (read == CursorPlaneSource::ImageRead::UNAVAILABLE)
        return nullptr;
    if (read == CursorPlaneSource::ImageRead::FAILED || image.size() < expected)
    {
        LOG(WARNING) << "Cursor framebuffer import failed; disabling hardware cursor capture";
        cursor_source_.reset();
        return nullptr;
    }
    image.truncate(static_cast<qsizetype>(expected));

    QSize size = plane.size;
    QPoint hotspot = plane.hotspot;
    if (mapped.shape_scale > 1.0)
    {
        const QSize scaled(std::max(1, static_cast<int>(std::lround(size.width() / mapped.shape_scale))),
                           std::max(1, static_cast<int>(std::lround(size.height() / mapped.shape_scale))));
        QByteArray scaled_image(scaled.width() * scaled.height() * 4, '\0');
        libyuv::ARGBScale(reinterpret_cast<const uint8_t*>(image.constData()), size.width() * 4, size.width(),
                          size.height(), reinterpret_cast<uint8_t*>(scaled_image.data()), scaled.width() * 4,
                          scaled.width(), scaled.height(), libyuv::kFilterBox);
        image = std::move(scaled_image);
        hotspot = QPoint(static_cast<int>(std::lround(hotspot.x() / mapped.shape_scale)),
                         static_cast<int>(std::lround(hotspot.y() / mapped.shape_scale)));
        size = scaled;
    }

    last_cursor_ = std::make_unique<base::MouseCursor>(std::move(image), size, hotspot, kDefaultDpi);
    return last_cursor_.get();
}

QRect ScreenCapturerKwin::desktopRect() const
{
    return desktop_rect_.isValid() ? desktop_rect_ : screen_rect_;
}

void ScreenCapturerKwin::reset()
{
    frames_.reset();
    last_cursor_.reset();
    last_cursor_framebuffer_ = 0;
}

} // namespace host
