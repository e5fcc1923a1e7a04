// A "libsystemd.so.0" with every login and journal entry point the host uses except
// sd_journal_test_cursor, like a library too old for the host. Only the names matter: the host
// must refuse the whole library before calling any of them.
extern "C" {
int sd_seat_get_active()
{
    return -1;
}
int sd_pid_get_session()
{
    return -1;
}
int sd_session_get_vt()
{
    return -1;
}
int sd_session_get_class()
{
    return -1;
}
int sd_session_get_type()
{
    return -1;
}
int sd_session_get_state()
{
    return -1;
}
int sd_login_monitor_new()
{
    return -1;
}
void* sd_login_monitor_unref()
{
    return nullptr;
}
int sd_login_monitor_get_fd()
{
    return -1;
}
int sd_login_monitor_flush()
{
    return -1;
}
int sd_journal_open()
{
    return -1;
}
void sd_journal_close() {}
int sd_journal_add_match()
{
    return -1;
}
int sd_journal_seek_head()
{
    return -1;
}
int sd_journal_seek_tail()
{
    return -1;
}
int sd_journal_next()
{
    return -1;
}
int sd_journal_previous()
{
    return -1;
}
int sd_journal_get_data()
{
    return -1;
}
int sd_journal_get_realtime_usec()
{
    return -1;
}
int sd_journal_seek_cursor()
{
    return -1;
}
int sd_journal_get_cursor()
{
    return -1;
}
}
