// The IPC frame reader of an accepted local channel: the 16-byte header with its magic, length and
// flags, and payloads up to 16 MiB, read from a Unix socket as an agent or the tray interface sends
// them.
#include "fuzz/channel_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::runIpcChannel(data, size);
    return 0;
}
