#ifndef HOST_AGENTS_TERMINAL_OUTPUT_COMPRESSOR_H
#define HOST_AGENTS_TERMINAL_OUTPUT_COMPRESSOR_H

// A standard header first: asio chooses its allocation functions by the library's configuration
// macros (see base/threading/work_pool.h).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <QByteArray>

#include "base/codec/zstd_stream_compressor.h"
#include "base/threading/work_pool.h"

namespace host {

// The terminal's output as one zstd stream, compressed on a thread of its own: the pty is read on
// while a chunk is compressed, which is most of the agent's own work for text that compresses
// well. The pieces come out on the owner's thread in the order their chunks went in. A small chunk
// that finds nothing in flight, and every chunk on a machine with one processor, is compressed at
// once on the owner's thread.
class TerminalOutputCompressor
{
public:
    // Gets each piece of the stream; an empty one when the stream failed, after which nothing more
    // comes.
    using Output = std::function<void(const std::string& piece)>;

    TerminalOutputCompressor(int compression_level, Output output);
    // Chunks still being compressed are dropped.
    ~TerminalOutputCompressor();
    TerminalOutputCompressor(const TerminalOutputCompressor&) = delete;
    TerminalOutputCompressor& operator=(const TerminalOutputCompressor&) = delete;

    void compress(const QByteArray& chunk);

    // The bytes of the chunks not handed out yet.
    int64_t pendingBytes() const { return pending_bytes_; }

private:
    struct Piece
    {
        QByteArray chunk;
        std::string compressed;
        bool done = false;
    };

    void handOutDone();

    base::ZstdStreamCompressor stream_;
    const Output output_;
    std::deque<std::shared_ptr<Piece>> pieces_;
    int64_t pending_bytes_ = 0;
    bool failed_ = false;
    // Last: it is gone, with its threads, before the stream they use.
    base::WorkPool pool_;
};

} // namespace host

#endif // HOST_AGENTS_TERMINAL_OUTPUT_COMPRESSOR_H
