#include "host/agents/terminal_output_compressor.h"

#include <utility>

#include "base/threading/asio_event_dispatcher.h"

namespace host {

namespace {

// One thread keeps the stream's pieces in order; more could not share one stream anyway.
constexpr int kCompressionThreads = 1;
// An echo or a prompt costs less to compress than a hand-off to the thread and back.
constexpr qsizetype kLargestChunkCompressedHere = 4096;

} // namespace

TerminalOutputCompressor::TerminalOutputCompressor(int compression_level, Output output)
    : stream_(compression_level),
      output_(std::move(output)),
      pool_(base::AsioEventDispatcher::ioContext(), base::WorkPool::threadsBeside(kCompressionThreads))
{
}

TerminalOutputCompressor::~TerminalOutputCompressor() = default;

void TerminalOutputCompressor::compress(const QByteArray& chunk)
{
    if (failed_ || chunk.isEmpty())
        return;

    auto piece = std::make_shared<Piece>();
    piece->chunk = chunk;
    pending_bytes_ += chunk.size();
    pieces_.push_back(piece);
    // With nothing in flight the thread is idle and the stream free to use here.
    if (pool_.threads() == 0 || (pieces_.size() == 1 && chunk.size() <= kLargestChunkCompressedHere))
    {
        piece->compressed = stream_.compress(piece->chunk);
        piece->done = true;
        handOutDone();
        return;
    }
    // The pool's one thread takes the jobs in turn, so the stream sees the chunks in order.
    pool_.post([this, piece](int /* thread */) { piece->compressed = stream_.compress(piece->chunk); },
               [this, piece]() {
                   piece->done = true;
                   handOutDone();
               });
}

void TerminalOutputCompressor::handOutDone()
{
    while (!failed_ && !pieces_.empty() && pieces_.front()->done)
    {
        const std::shared_ptr<Piece> piece = std::move(pieces_.front());
        pieces_.pop_front();
        pending_bytes_ -= piece->chunk.size();
        failed_ = piece->compressed.empty();
        output_(piece->compressed);
    }
}

} // namespace host
