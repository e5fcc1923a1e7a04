// Calls every LibSystemd wrapper 1000 times and prints how many calls answered "unavailable", so
// that a test can run it against a missing or incomplete library (through LD_LIBRARY_PATH).
#include <cstdio>

#include "base/linux/libsystemd.h"

int main()
{
    using base::LibSystemd;

    int unavailable = 0;
    int calls = 0;
    auto count = [&](bool is_unavailable) {
        ++calls;
        if (is_unavailable)
            ++unavailable;
    };

    for (int round = 0; round < 1000; ++round)
    {
        char* text = nullptr;
        uid_t uid = 0;
        unsigned vt = 0;
        uint64_t usec = 0;
        const void* data = nullptr;
        size_t size = 0;
        sd_login_monitor* monitor = nullptr;
        sd_journal* journal = nullptr;

        count(LibSystemd::seatGetActive("seat0", &text, &uid) == -1);
        count(LibSystemd::pidGetSession(1, &text) == -1);
        count(LibSystemd::sessionGetVt("1", &vt) == -1);
        count(LibSystemd::sessionGetClass("1", &text) == -1);
        count(LibSystemd::sessionGetType("1", &text) == -1);
        count(LibSystemd::sessionGetState("1", &text) == -1);
        count(LibSystemd::loginMonitorNew("session", &monitor) == -1);
        count(LibSystemd::loginMonitorUnref(monitor) == nullptr);
        count(LibSystemd::loginMonitorGetFd(monitor) == -1);
        count(LibSystemd::loginMonitorFlush(monitor) == -1);
        count(LibSystemd::journalOpen(&journal) == -1);
        LibSystemd::journalClose(journal);
        count(LibSystemd::journalAddMatch(journal, "A=1", 3) == -1);
        count(LibSystemd::journalSeekHead(journal) == -1);
        count(LibSystemd::journalSeekTail(journal) == -1);
        count(LibSystemd::journalNext(journal) == -1);
        count(LibSystemd::journalPrevious(journal) == -1);
        count(LibSystemd::journalGetData(journal, "A", &data, &size) == -1);
        count(LibSystemd::journalGetRealtimeUsec(journal, &usec) == -1);
        count(LibSystemd::journalSeekCursor(journal, "c") == -1);
        count(LibSystemd::journalGetCursor(journal, &text) == -1);
        count(LibSystemd::journalTestCursor(journal, "c") == -1);
    }

    printf("%d of %d calls unavailable\n", unavailable, calls);
    return 0;
}
