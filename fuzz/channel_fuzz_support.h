#ifndef FUZZ_CHANNEL_FUZZ_SUPPORT_H
#define FUZZ_CHANNEL_FUZZ_SUPPORT_H

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The channel targets run one server channel per input on one end of a connected socket pair and
// write the input, turned into bytes, onto the other end, as a console would. The channel
// authenticates with the scripted test handshake, so the handshake itself needs no fuzzing here.
//
// An input is a flags byte and records:
//   flags bit 0: authenticate first: the console's side of the handshake goes onto the wire before
//     the records, so that they reach an authenticated channel;
//   flags bit 1: the product's send buffer is as small as the kernel allows; the console never reads,
//     so that what the product writes (replies, keep-alives, the owner's messages) queues up;
//   each record: an op byte, a length of 2 bytes (little-endian) and that many bytes; the last
//   record may be cut short.
//     op bits 1-3, after the handshake, make the record a step of the owner or the clock:
//       1: the owner sends the bytes (the first is the channel id); 2: it pauses the channel;
//       3: it resumes the channel; 4: the clock moves on by the first byte in seconds and the owner
//       ticks the channel (keep-alive requests and timeouts). The console's bytes that arrive while
//       the channel is paused are held; when the socket is full, the owner resumes.
//     otherwise op bit 0 clear: the bytes go onto the wire as they are;
//     op bit 0 set, after the handshake: one frame sealed with the console's keys. NG: the first
//       byte is the frame type, the second the param, the rest the payload. Legacy: the first byte
//       is the channel id, the rest the payload. Without the handshake the bytes go as they are.
enum class Framing
{
    NG,
    LEGACY
};

// Runs one input to the end: until the channel fails, at the latest when it reads the end of the
// stream behind the input.
void runChannel(Framing framing, const uint8_t* data, size_t size);

// The IPC target runs one accepted local channel per input, as the service holds for an agent or the
// tray interface, and writes the input after its flags byte onto the peer's end as it is.
//   flags bit 0: the owner keeps a copy of every message, as owners that queue messages do;
//   flags bit 1: the owner pauses the channel in its slot and resumes it from the event loop.
void runIpcChannel(const uint8_t* data, size_t size);

// Writes inputs of the TCP channel targets in the form above, for the seed corpus.
class ChannelInput
{
public:
    explicit ChannelInput(bool authenticate, bool small_send_buffer = false);

    ChannelInput& raw(const QByteArray& bytes);
    ChannelInput& sealed(const QByteArray& bytes);
    ChannelInput& ownerSends(uint8_t channel_id, const QByteArray& message);
    ChannelInput& pause();
    ChannelInput& resume();
    ChannelInput& tick(uint8_t seconds);

    const QByteArray& bytes() const { return bytes_; }

private:
    ChannelInput& record(uint8_t op, const QByteArray& bytes);

    QByteArray bytes_;
};

// The console's side of the handshake as raw wire bytes, for seeds that feed it unauthenticated.
QByteArray consoleHandshake(Framing framing);

} // namespace fuzz

#endif // FUZZ_CHANNEL_FUZZ_SUPPORT_H
