#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// QThread::wait() returns before the thread has run its thread-local destructors, so a test that
// ends the process right after joining a thread may leave gtest's per-thread trace stack of that
// thread behind: LeakSanitizer would report it although the thread frees it a moment later.
// libXrandr keeps 32 bytes of per-display data that it never frees when the server lacks RandR.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:testing::internal::ThreadLocal\n"
           "leak:libXrandr.so\n";
}
#endif
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
