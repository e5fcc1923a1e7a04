#include "base/linux/libsystemd.h"

#include <dlfcn.h>
#include <systemd/sd-journal.h>
#include <systemd/sd-login.h>
// Syslog's priorities, which this file does not use, would shadow the log severities.
#undef LOG_INFO
#undef LOG_WARNING

#include <atomic>
#include <mutex>

#include "base/logging/logging.h"

namespace base {

namespace {

// The one load attempt runs under g_load_mutex; once g_loaded is set everything below is only read.
std::mutex g_load_mutex;
std::atomic_bool g_loaded = false;
void* g_handle = nullptr;
bool g_load_failed = false;

decltype(&sd_seat_get_active) g_seat_get_active = nullptr;
decltype(&sd_pid_get_session) g_pid_get_session = nullptr;
decltype(&sd_session_get_vt) g_session_get_vt = nullptr;
decltype(&sd_session_get_class) g_session_get_class = nullptr;
decltype(&sd_session_get_type) g_session_get_type = nullptr;
decltype(&sd_session_get_state) g_session_get_state = nullptr;
decltype(&sd_login_monitor_new) g_login_monitor_new = nullptr;
decltype(&sd_login_monitor_unref) g_login_monitor_unref = nullptr;
decltype(&sd_login_monitor_get_fd) g_login_monitor_get_fd = nullptr;
decltype(&sd_login_monitor_flush) g_login_monitor_flush = nullptr;
decltype(&sd_journal_open) g_journal_open = nullptr;
decltype(&sd_journal_close) g_journal_close = nullptr;
decltype(&sd_journal_add_match) g_journal_add_match = nullptr;
decltype(&sd_journal_seek_head) g_journal_seek_head = nullptr;
decltype(&sd_journal_seek_tail) g_journal_seek_tail = nullptr;
decltype(&sd_journal_next) g_journal_next = nullptr;
decltype(&sd_journal_previous) g_journal_previous = nullptr;
decltype(&sd_journal_get_data) g_journal_get_data = nullptr;
decltype(&sd_journal_get_realtime_usec) g_journal_get_realtime_usec = nullptr;
decltype(&sd_journal_seek_cursor) g_journal_seek_cursor = nullptr;
decltype(&sd_journal_get_cursor) g_journal_get_cursor = nullptr;
decltype(&sd_journal_test_cursor) g_journal_test_cursor = nullptr;

template <typename Function> void lookUp(const char* name, Function* function, bool* all_found)
{
    *function = reinterpret_cast<Function>(dlsym(g_handle, name));
    if (!*function)
        *all_found = false;
}

} // namespace

// static
bool LibSystemd::ensureLoaded()
{
    if (g_loaded.load(std::memory_order_acquire))
        return true;

    std::scoped_lock lock(g_load_mutex);
    if (g_loaded.load(std::memory_order_relaxed))
        return true;
    if (g_load_failed)
        return false;

    g_handle = dlopen("libsystemd.so.0", RTLD_LAZY);
    if (!g_handle)
    {
        const char* error = dlerror();
        LOG(ERROR) << "Unable to load libsystemd.so.0:" << (error ? error : "");
        g_load_failed = true;
        return false;
    }

    bool all_found = true;
    lookUp("sd_seat_get_active", &g_seat_get_active, &all_found);
    lookUp("sd_pid_get_session", &g_pid_get_session, &all_found);
    lookUp("sd_session_get_vt", &g_session_get_vt, &all_found);
    lookUp("sd_session_get_class", &g_session_get_class, &all_found);
    lookUp("sd_session_get_type", &g_session_get_type, &all_found);
    lookUp("sd_session_get_state", &g_session_get_state, &all_found);
    lookUp("sd_login_monitor_new", &g_login_monitor_new, &all_found);
    lookUp("sd_login_monitor_unref", &g_login_monitor_unref, &all_found);
    lookUp("sd_login_monitor_get_fd", &g_login_monitor_get_fd, &all_found);
    lookUp("sd_login_monitor_flush", &g_login_monitor_flush, &all_found);
    lookUp("sd_journal_open", &g_journal_open, &all_found);
    lookUp("sd_journal_close", &g_journal_close, &all_found);
    lookUp("sd_journal_add_match", &g_journal_add_match, &all_found);
    lookUp("sd_journal_seek_head", &g_journal_seek_head, &all_found);
    lookUp("sd_journal_seek_tail", &g_journal_seek_tail, &all_found);
    lookUp("sd_journal_next", &g_journal_next, &all_found);
    lookUp("sd_journal_previous", &g_journal_previous, &all_found);
    lookUp("sd_journal_get_data", &g_journal_get_data, &all_found);
    lookUp("sd_journal_get_realtime_usec", &g_journal_get_realtime_usec, &all_found);
    lookUp("sd_journal_seek_cursor", &g_journal_seek_cursor, &all_found);
    lookUp("sd_journal_get_cursor", &g_journal_get_cursor, &all_found);
    lookUp("sd_journal_test_cursor", &g_journal_test_cursor, &all_found);

    if (!all_found)
    {
        // Half a library is treated as none, so that callers take one path only.
        LOG(ERROR) << "Unable to resolve libsystemd symbols";
        dlclose(g_handle);
        g_handle = nullptr;
        g_load_failed = true;
        return false;
    }

    g_loaded.store(true, std::memory_order_release);
    return true;
}

// static
int LibSystemd::seatGetActive(const char* seat, char** session, uid_t* uid)
{
    return ensureLoaded() ? g_seat_get_active(seat, session, uid) : -1;
}

// static
int LibSystemd::pidGetSession(pid_t pid, char** session)
{
    return ensureLoaded() ? g_pid_get_session(pid, session) : -1;
}

// static
int LibSystemd::sessionGetVt(const char* session, unsigned* vtnr)
{
    return ensureLoaded() ? g_session_get_vt(session, vtnr) : -1;
}

// static
int LibSystemd::sessionGetClass(const char* session, char** session_class)
{
    return ensureLoaded() ? g_session_get_class(session, session_class) : -1;
}

// static
int LibSystemd::sessionGetType(const char* session, char** type)
{
    return ensureLoaded() ? g_session_get_type(session, type) : -1;
}

// static
int LibSystemd::sessionGetState(const char* session, char** state)
{
    return ensureLoaded() ? g_session_get_state(session, state) : -1;
}

// static
int LibSystemd::loginMonitorNew(const char* category, sd_login_monitor** monitor)
{
    return ensureLoaded() ? g_login_monitor_new(category, monitor) : -1;
}

// static
sd_login_monitor* LibSystemd::loginMonitorUnref(sd_login_monitor* monitor)
{
    return ensureLoaded() ? g_login_monitor_unref(monitor) : nullptr;
}

// static
int LibSystemd::loginMonitorGetFd(sd_login_monitor* monitor)
{
    return ensureLoaded() ? g_login_monitor_get_fd(monitor) : -1;
}

// static
int LibSystemd::loginMonitorFlush(sd_login_monitor* monitor)
{
    return ensureLoaded() ? g_login_monitor_flush(monitor) : -1;
}

// static
int LibSystemd::journalOpen(sd_journal** journal)
{
    return ensureLoaded() ? g_journal_open(journal, SD_JOURNAL_LOCAL_ONLY) : -1;
}

// static
void LibSystemd::journalClose(sd_journal* journal)
{
    if (ensureLoaded())
        g_journal_close(journal);
}

// static
int LibSystemd::journalAddMatch(sd_journal* journal, const void* data, size_t size)
{
    return ensureLoaded() ? g_journal_add_match(journal, data, size) : -1;
}

// static
int LibSystemd::journalSeekHead(sd_journal* journal)
{
    return ensureLoaded() ? g_journal_seek_head(journal) : -1;
}

// static
int LibSystemd::journalSeekTail(sd_journal* journal)
{
    return ensureLoaded() ? g_journal_seek_tail(journal) : -1;
}

// static
int LibSystemd::journalNext(sd_journal* journal)
{
    return ensureLoaded() ? g_journal_next(journal) : -1;
}

// static
int LibSystemd::journalPrevious(sd_journal* journal)
{
    return ensureLoaded() ? g_journal_previous(journal) : -1;
}

// static
int LibSystemd::journalGetData(sd_journal* journal, const char* field, const void** data, size_t* size)
{
    return ensureLoaded() ? g_journal_get_data(journal, field, data, size) : -1;
}

// static
int LibSystemd::journalGetRealtimeUsec(sd_journal* journal, uint64_t* usec)
{
    return ensureLoaded() ? g_journal_get_realtime_usec(journal, usec) : -1;
}

// static
int LibSystemd::journalSeekCursor(sd_journal* journal, const char* cursor)
{
    return ensureLoaded() ? g_journal_seek_cursor(journal, cursor) : -1;
}

// static
int LibSystemd::journalGetCursor(sd_journal* journal, char** cursor)
{
    return ensureLoaded() ? g_journal_get_cursor(journal, cursor) : -1;
}

// static
int LibSystemd::journalTestCursor(sd_journal* journal, const char* cursor)
{
    return ensureLoaded() ? g_journal_test_cursor(journal, cursor) : -1;
}

} // namespace base
