#ifndef BASE_LINUX_LIBSYSTEMD_H
#define BASE_LINUX_LIBSYSTEMD_H

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

// The opaque handles of <systemd/sd-login.h> and <systemd/sd-journal.h>. The journal header is not
// included here: it brings <syslog.h>, whose LOG_INFO and LOG_WARNING macros clash with logging.h.
typedef struct sd_login_monitor sd_login_monitor;
typedef struct sd_journal sd_journal;

namespace base {

// libsystemd's login and journal functions, opened at run time from "libsystemd.so.0". The first
// call makes the one load attempt of the process; when it fails every wrapper returns its
// "unavailable" value (-1, null, or nothing) without logging again. Results are libsystemd's: 0 or
// positive on success, a negative errno value on failure; strings returned through out parameters
// are released by the caller with free().
class LibSystemd
{
public:
    static int seatGetActive(const char* seat, char** session, uid_t* uid);
    static int pidGetSession(pid_t pid, char** session);
    static int sessionGetVt(const char* session, unsigned* vtnr);
    static int sessionGetClass(const char* session, char** session_class);
    static int sessionGetType(const char* session, char** type);
    static int sessionGetState(const char* session, char** state);

    static int loginMonitorNew(const char* category, sd_login_monitor** monitor);
    static sd_login_monitor* loginMonitorUnref(sd_login_monitor* monitor);
    static int loginMonitorGetFd(sd_login_monitor* monitor);
    static int loginMonitorFlush(sd_login_monitor* monitor);

    // Opens the journal files of the local machine only.
    static int journalOpen(sd_journal** journal);
    static void journalClose(sd_journal* journal);
    static int journalAddMatch(sd_journal* journal, const void* data, size_t size);
    static int journalSeekHead(sd_journal* journal);
    static int journalSeekTail(sd_journal* journal);
    static int journalNext(sd_journal* journal);
    static int journalPrevious(sd_journal* journal);
    static int journalGetData(sd_journal* journal, const char* field, const void** data, size_t* size);
    static int journalGetRealtimeUsec(sd_journal* journal, uint64_t* usec);
    static int journalSeekCursor(sd_journal* journal, const char* cursor);
    static int journalGetCursor(sd_journal* journal, char** cursor);
    static int journalTestCursor(sd_journal* journal, const char* cursor);

private:
    static bool ensureLoaded();

    LibSystemd() = delete;
};

} // namespace base

#endif // BASE_LINUX_LIBSYSTEMD_H
