#ifndef PROTO_DESKTOP_VIDEO_H
#define PROTO_DESKTOP_VIDEO_H

#include <QDebug>

#include "proto/desktop_video.pb.h"

// Debug printers of the video package. Include this header wherever these types pass through Qt's
// metatype system (queued signals, variants), so that every use sees the same debug-stream operator.
namespace proto::video {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, Encoding value);
QDebug operator<<(QDebug stream, ErrorCode value);
QDebug operator<<(QDebug stream, PacketFlags value);
QDebug operator<<(QDebug stream, ScreenCapturerType value);

QDebug operator<<(QDebug stream, const Size& message);
QDebug operator<<(QDebug stream, const Rect& message);
QDebug operator<<(QDebug stream, const PacketFormat& message);
QDebug operator<<(QDebug stream, const Packet& message);
QDebug operator<<(QDebug stream, const KeyFrameRequest& message);
QDebug operator<<(QDebug stream, const Pause& message);
QDebug operator<<(QDebug stream, const PreferredSize& message);
QDebug operator<<(QDebug stream, const HostToClient& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);

} // namespace proto::video

#endif // PROTO_DESKTOP_VIDEO_H
