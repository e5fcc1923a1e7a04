#ifndef HOST_AGENTS_TERMINAL_PROCESS_UNIX_H
#define HOST_AGENTS_TERMINAL_PROCESS_UNIX_H

// The standard headers come first: asio picks its allocation functions by the library's
// configuration macros, and a file that reached asio before them would define those inline
// functions otherwise than every other file (operator new here, aligned_alloc elsewhere).
#include <array>
#include <chrono>
#include <deque>

#include <asio/posix/stream_descriptor.hpp>
#include <asio/steady_timer.hpp>

#include <sys/types.h>

#include "base/shared_pointer.h"
#include "host/agents/terminal_process.h"

namespace host {

class TerminalProcessUnix final : public TerminalProcess
{
    Q_OBJECT

public:
    explicit TerminalProcessUnix(QObject* parent);
    ~TerminalProcessUnix() final;

    bool start(int columns, int rows) final;
    void writeInput(const QByteArray& data) final;
    void resize(int columns, int rows) final;
    int64_t pendingInputBytes() const final { return io_state_->write_bytes; }
    void setOutputPaused(bool paused) final;

    // Output is gathered up to this size before it goes out as one chunk (a program that prints as
    // fast as the terminal takes it, some 50 MB/s, fills most of one within the interval below: a
    // third of the messages, seals and console-side opens that 64 KiB chunks cost)...
    static constexpr size_t kOutputBufferSize = 256 * 1024;
    // ...or until this long after its first byte was read: an echo still comes well within one
    // frame of the console's screen, and a program that prints a lot costs one message per buffer
    // rather than one per scrap the terminal happened to hold (a few hundred bytes each).
    static constexpr std::chrono::milliseconds kGatherInterval { 4 };

private:
    // Shared with every pending handler, which may run after the object is gone.
    struct IoState
    {
        bool alive = true;
        std::array<char, kOutputBufferSize> output;
        size_t gathered = 0;
        std::deque<QByteArray> write_queue;
        int64_t write_bytes = 0;
    };

    void doRead();
    void drain(bool interval_over);
    void armGatherTimer();
    bool emitGathered();
    void finish();
    void doWrite();

    base::SharedPointer<IoState> io_state_;
    asio::posix::stream_descriptor master_;
    asio::steady_timer gather_timer_;
    pid_t pid_ = -1;
    bool output_paused_ = false;
    // A wait for output is under way.
    bool waiting_ = false;
    // The terminal is being read now: a slot that resumes us must not start a second read.
    bool draining_ = false;
    bool gather_timer_armed_ = false;
    bool finished_ = false;
};

} // namespace host

#endif // HOST_AGENTS_TERMINAL_PROCESS_UNIX_H
