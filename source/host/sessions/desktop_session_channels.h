#ifndef HOST_SESSIONS_DESKTOP_SESSION_CHANNELS_H
#define HOST_SESSIONS_DESKTOP_SESSION_CHANNELS_H

#include <cstdint>

#include "proto/desktop_internal.pb.h"

namespace host {

// The channel numbers of a desktop session, on the console's connection and on the session's IPC
// channel between the service and the desktop agent.
namespace desktop_channel {

inline constexpr uint8_t kControl = 1;
inline constexpr uint8_t kScreen = 2;
inline constexpr uint8_t kVideo = 3;
inline constexpr uint8_t kCursor = 4;
inline constexpr uint8_t kInput = 5;
inline constexpr uint8_t kClipboard = 6;
inline constexpr uint8_t kAudio = 7;
inline constexpr uint8_t kPower = 8;
inline constexpr uint8_t kUser = 9;
inline constexpr uint8_t kClipboardFile = 10;
inline constexpr uint8_t kTaskManager = 11;
inline constexpr uint8_t kTools = 12;

// An IPC message id: the kind of message in the upper 16 bits, the session channel in the lower.
inline constexpr uint32_t kServiceMessageId = uint32_t(proto::desktop::IPC_CHANNEL_ID_SERVICE) << 16;

constexpr uint32_t sessionMessageId(uint8_t channel)
{
    return (uint32_t(proto::desktop::IPC_CHANNEL_ID_SESSION) << 16) | channel;
}

constexpr uint32_t messageKind(uint32_t id)
{
    return id >> 16;
}

} // namespace desktop_channel

} // namespace host

#endif // HOST_SESSIONS_DESKTOP_SESSION_CHANNELS_H
