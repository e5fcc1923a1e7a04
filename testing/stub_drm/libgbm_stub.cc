// A stand-in "libgbm.so.1": devices are plain records that remember their descriptor.

#include "testing/stub_drm/stub_drm_control.h"

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

struct gbm_device
{
    int fd;
};

namespace {

bool g_fail_create = false;
int g_last_fd = -1;
int g_live_devices = 0;

} // namespace

STUB_EXPORT void stub_gbm_reset()
{
    g_fail_create = false;
    g_last_fd = -1;
    g_live_devices = 0;
}

STUB_EXPORT void stub_gbm_set_create_failure(int fail)
{
    g_fail_create = fail != 0;
}

STUB_EXPORT int stub_gbm_last_fd()
{
    return g_last_fd;
}

STUB_EXPORT int stub_gbm_live_devices()
{
    return g_live_devices;
}

STUB_EXPORT gbm_device* gbm_create_device(int fd)
{
    if (g_fail_create)
        return nullptr;
    g_last_fd = fd;
    ++g_live_devices;
    return new gbm_device { fd };
}

STUB_EXPORT void gbm_device_destroy(gbm_device* device)
{
    --g_live_devices;
    delete device;
}
