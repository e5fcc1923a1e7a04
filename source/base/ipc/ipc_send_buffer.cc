#include "base/ipc/ipc_send_buffer.h"

namespace base {

void IpcSendBuffer::setBase(int bytes)
{
    base_bytes_ = bytes;
    // The owner's size is what the socket has now.
    grown_ = false;
    prompt_waits_ = 0;
}

IpcSendBuffer::Change IpcSendBuffer::onWaitEnded(Duration waited)
{
    if (waited >= kStalledWait)
    {
        prompt_waits_ = 0;
        if (!grown_)
            return Change::NONE;
        grown_ = false;
        return Change::SHRINK;
    }
    if (waited > kPromptWait)
    {
        prompt_waits_ = 0;
        return Change::NONE;
    }
    if (grown_ || base_bytes_ >= kGrownBytes || ++prompt_waits_ < kPromptWaitsToGrow)
        return Change::NONE;
    grown_ = true;
    return Change::GROW;
}

void IpcSendBuffer::reset()
{
    grown_ = false;
    prompt_waits_ = 0;
}

} // namespace base
