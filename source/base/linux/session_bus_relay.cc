#include "base/linux/session_bus_relay.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "base/linux/scoped_user_credentials.h"
#include "base/system_error.h"
#include "base/threading/race_annotations.h"

namespace base {

namespace {

// Everything below runs in a child forked from a multi-threaded process, so it may only make
// async-signal-safe calls: no allocation, no locks, no logging. All memory is prepared before the
// fork.

// What the relay reports to its parent through the status pipe.
enum class Step : int32_t
{
    CONNECTED = 0,
    DROP_IDS = 1,
    CONNECT = 2,
    ENDED = 3,
};

struct Status
{
    Step step;
    int32_t error;
};

constexpr size_t kBufferSize = 64 * 1024;
// D-Bus allows login lines of at most 16 KiB.
constexpr size_t kLoginLineLimit = 16 * 1024;
// The kernel's limit of descriptors in one message (SCM_MAX_FD).
constexpr size_t kMaxDescriptors = 253;
constexpr int kRetryIntervalMs = 100;
constexpr char kAuthExternal[] = "AUTH EXTERNAL";
constexpr char kBegin[] = "BEGIN";

// One direction of the relay: bytes (and the descriptors that came with them) read from |from| and
// not yet written to |to|.
struct Flow
{
    int from = -1;
    int to = -1;
    char* data = nullptr;
    size_t begin = 0;
    size_t end = 0;
    int descriptors[kMaxDescriptors];
    size_t descriptor_count = 0;
    bool closed = false;

    bool empty() const { return begin == end; }
};

struct RelayContext
{
    pid_t parent_pid = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
    sockaddr_un bus_address {};
    socklen_t bus_address_length = 0;
    int listener = -1;
    int status_pipe = -1;
    // The hexadecimal form of the user's id in decimal, as EXTERNAL carries it.
    QByteArray hex_uid;
    std::unique_ptr<char[]> to_bus;
    std::unique_ptr<char[]> to_caller;
    std::unique_ptr<char[]> login_line;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxDescriptors)];
};

int64_t nowMs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

[[noreturn]] void report(const RelayContext& context, Step step, int error)
{
    const Status status { step, error };
    if (write(context.status_pipe, &status, sizeof(status)) < 0)
        _exit(1);
    _exit(1);
}

void closeAllBut(int first, int second)
{
    const unsigned low = static_cast<unsigned>(first < second ? first : second);
    const unsigned high = static_cast<unsigned>(first < second ? second : first);
    if (low > 3)
        syscall(SYS_close_range, 3u, low - 1, 0u);
    if (high > low + 1)
        syscall(SYS_close_range, low + 1, high - 1, 0u);
    syscall(SYS_close_range, high + 1, ~0u, 0u);
}

void resetSignals()
{
    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_handler = SIG_DFL;
    for (int signal_number = 1; signal_number < NSIG; ++signal_number)
        sigaction(signal_number, &action, nullptr);
    sigset_t all;
    sigemptyset(&all);
    sigprocmask(SIG_SETMASK, &all, nullptr);
}

bool dropIds(const RelayContext& context)
{
    // Raw calls: glibc's wrappers would try to reach threads that do not exist in the child.
    if (syscall(SYS_setgroups, context.groups.size(), context.groups.data()) != 0)
        return false;
    if (syscall(SYS_setresgid, context.gid, context.gid, context.gid) != 0)
        return false;
    if (syscall(SYS_setresuid, context.uid, context.uid, context.uid) != 0)
        return false;
    uid_t real, effective, saved;
    return getresuid(&real, &effective, &saved) == 0 && real == context.uid && effective == context.uid &&
           saved == context.uid;
}

// A connected non-blocking socket to the bus, or -1 with errno set.
int connectToBus(const RelayContext& context, int64_t deadline)
{
    for (;;)
    {
        const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (bus < 0)
            return -1;
        if (connect(bus, reinterpret_cast<const sockaddr*>(&context.bus_address),
                    context.bus_address_length) == 0)
            return bus;
        const int error = errno;
        close(bus);
        // A full backlog is refused at once on a local socket; try again until the deadline.
        if (error != EAGAIN || nowMs() + kRetryIntervalMs > deadline)
        {
            errno = error == EAGAIN ? ETIMEDOUT : error;
            return -1;
        }
        poll(nullptr, 0, kRetryIntervalMs);
    }
}

// The parent's connection; anyone else who finds the listener is turned away.
int acceptCaller(const RelayContext& context, int64_t deadline)
{
    for (;;)
    {
        const int64_t left = deadline - nowMs();
        if (left <= 0)
            return -1;
        pollfd listener { context.listener, POLLIN, 0 };
        if (poll(&listener, 1, static_cast<int>(left)) <= 0)
            continue;
        const int caller = accept4(context.listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller < 0)
            continue;
        ucred peer {};
        socklen_t length = sizeof(peer);
        if (getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
            peer.pid == context.parent_pid && peer.uid == 0)
            return caller;
        close(caller);
    }
}

void closeDescriptors(Flow* flow)
{
    for (size_t i = 0; i < flow->descriptor_count; ++i)
        close(flow->descriptors[i]);
    flow->descriptor_count = 0;
}

// Reads what |flow->from| has into |buffer|, taking the descriptors that came with it. Returns the
// byte count; 0 when nothing was ready; ends the relay when the stream broke.
size_t receive(RelayContext* context, Flow* flow, char* buffer, size_t capacity)
{
    iovec vector { buffer, capacity };
    msghdr message {};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    message.msg_control = context->control;
    message.msg_controllen = sizeof(context->control);

    const ssize_t received = recvmsg(flow->from, &message, MSG_CMSG_CLOEXEC);
    if (received < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    if (received <= 0)
    {
        flow->closed = true;
        return 0;
    }

    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
    {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            continue;
        const size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count && flow->descriptor_count < kMaxDescriptors; ++i)
            memcpy(&flow->descriptors[flow->descriptor_count++], CMSG_DATA(header) + i * sizeof(int),
                   sizeof(int));
    }
    // Descriptors lost on the way would leave the message stream and its descriptors out of step.
    if (message.msg_flags & MSG_CTRUNC)
        _exit(1);
    return static_cast<size_t>(received);
}

// Writes what |flow| holds; its descriptors go with the first byte, as they came.
void send(RelayContext* context, Flow* flow)
{
    iovec vector { flow->data + flow->begin, flow->end - flow->begin };
    msghdr message {};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    if (flow->descriptor_count)
    {
        const size_t size = sizeof(int) * flow->descriptor_count;
        message.msg_control = context->control;
        message.msg_controllen = CMSG_SPACE(size);
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(size);
        memcpy(CMSG_DATA(header), flow->descriptors, size);
    }

    const ssize_t sent = sendmsg(flow->to, &message, MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (sent < 0)
        _exit(1);
    closeDescriptors(flow);
    flow->begin += static_cast<size_t>(sent);
    if (flow->empty())
        flow->begin = flow->end = 0;
}

void append(Flow* flow, const char* data, size_t size)
{
    memcpy(flow->data + flow->end, data, size);
    flow->end += size;
}

// The caller's side of the login, up to and including BEGIN: whole lines are passed on, the
// EXTERNAL identity replaced by the user's. Returns true once BEGIN has gone through; what follows
// it is passed on unchanged.
bool passLoginLines(RelayContext* context, Flow* flow, size_t* line_length, bool* leading_nul_seen)
{
    char* line = context->login_line.get();
    size_t start = 0;
    if (!*leading_nul_seen && *line_length > 0)
    {
        *leading_nul_seen = true;
        if (line[0] == '\0')
        {
            append(flow, line, 1);
            start = 1;
        }
    }

    bool begun = false;
    for (;;)
    {
        const char* found = static_cast<const char*>(memmem(line + start, *line_length - start, "\r\n", 2));
        if (!found)
            break;
        const size_t length = static_cast<size_t>(found - (line + start));
        const char* text = line + start;
        const size_t external_length = sizeof(kAuthExternal) - 1;
        if (length >= external_length && memcmp(text, kAuthExternal, external_length) == 0 &&
            (length == external_length || text[external_length] == ' '))
        {
            append(flow, kAuthExternal, external_length);
            append(flow, " ", 1);
            append(flow, context->hex_uid.constData(), static_cast<size_t>(context->hex_uid.size()));
            append(flow, "\r\n", 2);
        }
        else
        {
            append(flow, text, length + 2);
        }
        start += length + 2;
        if (length == sizeof(kBegin) - 1 && memcmp(text, kBegin, length) == 0)
        {
            begun = true;
            break;
        }
    }

    if (begun)
    {
        append(flow, line + start, *line_length - start);
        *line_length = 0;
        return true;
    }
    if (start == 0 && *line_length == kLoginLineLimit)
        _exit(1);
    memmove(line, line + start, *line_length - start);
    *line_length -= start;
    return false;
}

[[noreturn]] void relay(RelayContext* context, int caller, int bus, int64_t deadline)
{
    Flow up;
    up.from = caller;
    up.to = bus;
    up.data = context->to_bus.get();
    Flow down;
    down.from = bus;
    down.to = caller;
    down.data = context->to_caller.get();

    bool begun = false;
    bool answered = false;
    bool leading_nul_seen = false;
    size_t line_length = 0;

    for (;;)
    {
        if ((up.closed && up.empty()) || (down.closed && down.empty()))
            _exit(0);

        int timeout = -1;
        if (!answered)
        {
            const int64_t left = deadline - nowMs();
            if (left <= 0)
                _exit(1);
            timeout = static_cast<int>(left);
        }

        pollfd sockets[2] = {
            { caller,
              static_cast<short>((up.empty() && !up.closed ? POLLIN : 0) | (down.empty() ? 0 : POLLOUT)), 0 },
            { bus,
              static_cast<short>((down.empty() && !down.closed ? POLLIN : 0) | (up.empty() ? 0 : POLLOUT)),
              0 },
        };
        if (poll(sockets, 2, timeout) <= 0)
            continue;

        const short read_events = POLLIN | POLLHUP | POLLERR;
        if ((sockets[0].revents & read_events) && up.empty() && !up.closed)
        {
            if (begun)
            {
                up.end = receive(context, &up, up.data, kBufferSize);
            }
            else
            {
                line_length += receive(context, &up, context->login_line.get() + line_length,
                                       kLoginLineLimit - line_length);
                // Nothing of the login carries descriptors.
                closeDescriptors(&up);
                begun = passLoginLines(context, &up, &line_length, &leading_nul_seen);
            }
        }
        if ((sockets[1].revents & read_events) && down.empty() && !down.closed)
        {
            down.end = receive(context, &down, down.data, kBufferSize);
            if (begun && down.end > 0)
                answered = true;
        }
        if ((sockets[0].revents & POLLOUT) && !down.empty())
            send(context, &down);
        if ((sockets[1].revents & POLLOUT) && !up.empty())
            send(context, &up);
    }
}

[[noreturn]] void runRelay(RelayContext* context)
{
    const int64_t deadline = nowMs() + SessionBusRelay::kDeadline.count();

    resetSignals();
    closeAllBut(context->listener, context->status_pipe);
    const int null_device = open("/dev/null", O_RDWR);
    if (null_device >= 0)
    {
        dup2(null_device, STDIN_FILENO);
        dup2(null_device, STDOUT_FILENO);
        dup2(null_device, STDERR_FILENO);
        if (null_device > STDERR_FILENO)
            close(null_device);
    }

    if (!dropIds(*context))
        report(*context, Step::DROP_IDS, errno);

    const int bus = connectToBus(*context, deadline);
    if (bus < 0)
        report(*context, Step::CONNECT, errno);

    const Status connected { Step::CONNECTED, 0 };
    if (write(context->status_pipe, &connected, sizeof(connected)) != sizeof(connected))
        _exit(1);
    close(context->status_pipe);

    const int caller = acceptCaller(*context, deadline);
    if (caller < 0)
        _exit(1);
    close(context->listener);

    relay(context, caller, bus, deadline);
}

QString unescapeAddressValue(const QString& value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value.toUtf8()));
}

// The socket address of the first "unix:" entry of a D-Bus address that names a path or an
// abstract name.
bool parseBusAddress(const QString& address, sockaddr_un* socket_address, socklen_t* length)
{
    for (const QString& entry : address.split(';', Qt::SkipEmptyParts))
    {
        if (!entry.startsWith("unix:"))
            continue;
        for (const QString& pair : entry.mid(5).split(',', Qt::SkipEmptyParts))
        {
            const bool is_path = pair.startsWith("path=");
            const bool is_abstract = pair.startsWith("abstract=");
            if (!is_path && !is_abstract)
                continue;

            const QByteArray name = unescapeAddressValue(pair.mid(pair.indexOf('=') + 1)).toLocal8Bit();
            const size_t offset = is_abstract ? 1 : 0;
            if (name.isEmpty() ||
                static_cast<size_t>(name.size()) + offset >= sizeof(socket_address->sun_path))
                return false;

            memset(socket_address, 0, sizeof(*socket_address));
            socket_address->sun_family = AF_UNIX;
            memcpy(socket_address->sun_path + offset, name.constData(), static_cast<size_t>(name.size()));
            *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             static_cast<size_t>(name.size()) + (is_abstract ? 0 : 1));
            return true;
        }
    }
    return false;
}

// A listening socket under a random abstract name, which becomes the relay's D-Bus address.
int listenOnRandomName(QString* relay_address)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return -1;

    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray name =
        "telvo-session-bus-" + QByteArray(reinterpret_cast<const char*>(random), sizeof(random)).toHex();

    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path + 1, name.constData(), static_cast<size_t>(name.size()));
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(listener, 4) != 0)
    {
        const int error = errno;
        close(listener);
        errno = error;
        return -1;
    }
    *relay_address = "unix:abstract=" + QString::fromLatin1(name);
    return listener;
}

// The relay's first word: connected to the bus, or which step failed.
bool readStatus(int status_pipe, QString* error)
{
    Status status { Step::CONNECT, ETIMEDOUT };
    pollfd readable { status_pipe, POLLIN, 0 };
    const int wait_ms = static_cast<int>(SessionBusRelay::kDeadline.count()) + 1000;
    int ready;
    do
        ready = poll(&readable, 1, wait_ms);
    while (ready < 0 && errno == EINTR);

    if (ready > 0)
    {
        const ssize_t received = read(status_pipe, &status, sizeof(status));
        if (received != sizeof(status))
            status = { Step::ENDED, 0 };
    }

    switch (status.step)
    {
        case Step::CONNECTED: return true;
        case Step::DROP_IDS:
            *error = "Unable to take the user's ids: " + SystemError::toString(status.error);
            return false;
        case Step::CONNECT: *error = SystemError::toString(status.error); return false;
        case Step::ENDED: *error = "The relay ended before it reached the bus"; return false;
    }
    return false;
}

} // namespace

// static
QString SessionBusRelay::start(uint32_t uid, const QString& bus_address, QString* error)
{
    auto context = std::make_unique<RelayContext>();
    if (!parseBusAddress(bus_address, &context->bus_address, &context->bus_address_length))
    {
        *error = "Unsupported session bus address";
        return QString();
    }

    context->parent_pid = getpid();
    context->uid = uid;
    context->groups = ScopedUserCredentials::userGroups(uid, &context->gid);
    context->hex_uid = QByteArray::number(uid).toHex();
    context->to_bus = std::make_unique<char[]>(kBufferSize);
    context->to_caller = std::make_unique<char[]>(kBufferSize);
    context->login_line = std::make_unique<char[]>(kLoginLineLimit);

    QString relay_address;
    context->listener = listenOnRandomName(&relay_address);
    if (context->listener < 0)
    {
        *error = "Unable to listen for the relay: " + SystemError::last().toString();
        return QString();
    }

    int status_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC) != 0)
    {
        *error = "Unable to create a pipe: " + SystemError::last().toString();
        close(context->listener);
        return QString();
    }
    context->status_pipe = status_pipe[1];

    // Two forks: the relay is nobody's child here, so nothing has to reap it. The thread checker
    // must see the first one, or the child inherits the checker's locks as other threads held them
    // and hangs on them when it exits.
#if defined(TELVO_THREAD_SANITIZER)
    const pid_t child = fork();
#else
    const pid_t child = _Fork();
#endif
    if (child == 0)
    {
        const pid_t relay_process = _Fork();
        if (relay_process == 0)
            runRelay(context.get());
        _exit(relay_process > 0 ? 0 : 1);
    }

    const int fork_error = errno;
    close(context->listener);
    close(status_pipe[1]);
    if (child < 0)
    {
        close(status_pipe[0]);
        *error = "Unable to start the relay: " + SystemError::toString(fork_error);
        return QString();
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR)
    {
    }

    const bool connected = readStatus(status_pipe[0], error);
    close(status_pipe[0]);
    return connected ? relay_address : QString();
}

} // namespace base
