#ifndef PROTO_DESKTOP_AUDIO_H
#define PROTO_DESKTOP_AUDIO_H

#include <QDebug>

#include "proto/desktop_audio.pb.h"

// Debug printers of the audio package. Include this header wherever these types pass through Qt's
// metatype system (queued signals, variants), so that every use sees the same debug-stream operator.
namespace proto::audio {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, Encoding value);
QDebug operator<<(QDebug stream, Packet_SamplingRate value);
QDebug operator<<(QDebug stream, Packet_BytesPerSample value);
QDebug operator<<(QDebug stream, Packet_Channels value);

QDebug operator<<(QDebug stream, const Packet& message);
QDebug operator<<(QDebug stream, const Pause& message);
QDebug operator<<(QDebug stream, const HostToClient& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);

} // namespace proto::audio

#endif // PROTO_DESKTOP_AUDIO_H
