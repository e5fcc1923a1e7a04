#ifndef HOST_AGENTS_TERMINAL_PROCESS_UNIX_H
#define HOST_AGENTS_TERMINAL_PROCESS_UNIX_H

// The standard headers come first: asio picks its allocation functions by the library's
// configuration macros, and a file that reached asio before them would define those inline
// functions otherwise than every other file (operator new here, aligned_alloc elsewhere).
#include <array>
#include <deque>

#include <asio/posix/stream_descriptor.hpp>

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

private:
    static constexpr size_t kReadBufferSize = 4096;

    // Shared with every pending handler, which may run after the object is gone.
    struct IoState
    {
        bool alive = true;
        std::array<char, kReadBufferSize> read_buffer;
        std::deque<QByteArray> write_queue;
        int64_t write_bytes = 0;
    };

    void doRead();
    void doWrite();

    base::SharedPointer<IoState> io_state_;
    asio::posix::stream_descriptor master_;
    pid_t pid_ = -1;
    bool output_paused_ = false;
    bool reading_ = false;
};

} // namespace host

#endif // HOST_AGENTS_TERMINAL_PROCESS_UNIX_H
