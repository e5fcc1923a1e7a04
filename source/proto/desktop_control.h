#ifndef PROTO_DESKTOP_CONTROL_H
#define PROTO_DESKTOP_CONTROL_H

#include <QDebug>

#include "proto/desktop_control.pb.h"

// Debug printers of the control package and the names of its capability flags. Include this header
// wherever these types pass through Qt's metatype system (queued signals, variants), so that every
// use sees the same debug-stream operator.
namespace proto::control {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

// Flags that the host announces, in the order it announces them.
inline constexpr char kFlagClipboard[] = "clipboard";
inline constexpr char kFlagCursorPosition[] = "cursor_position";
inline constexpr char kFlagCursorShape[] = "cursor_shape";
inline constexpr char kFlagPasteAsKeystrokes[] = "paste_as_keystrokes";
inline constexpr char kFlagDesktopWallpaper[] = "desktop_wallpaper";
inline constexpr char kFlagLockAtDisconnect[] = "lock_at_disconnect";
inline constexpr char kFlagPowerControl[] = "power_control";
inline constexpr char kFlagSelectScreen[] = "select_screen";
inline constexpr char kFlagTaskManager[] = "task_manager";
inline constexpr char kFlagOSLinux[] = "linux";

// Flags that the console announces.
inline constexpr char kFlagVideoVP8[] = "vp8";
inline constexpr char kFlagVideoVP9[] = "vp9";
inline constexpr char kFlagAudioOpus[] = "opus";
inline constexpr char kFlagFileClipboard[] = "file_clipboard";

QDebug operator<<(QDebug stream, CredentialsRequest_ScreenType value);
QDebug operator<<(QDebug stream, CredentialsRequest_Reason value);

QDebug operator<<(QDebug stream, const Size& message);
QDebug operator<<(QDebug stream, const Capabilities_Flag& message);
QDebug operator<<(QDebug stream, const Capabilities& message);
QDebug operator<<(QDebug stream, const SwitchSession& message);
QDebug operator<<(QDebug stream, const Session& message);
QDebug operator<<(QDebug stream, const SessionList& message);
QDebug operator<<(QDebug stream, const SessionsRequest& message);
QDebug operator<<(QDebug stream, const Config& message);
QDebug operator<<(QDebug stream, const Feedback& message);
QDebug operator<<(QDebug stream, const CredentialsRequest& message);
QDebug operator<<(QDebug stream, const Credentials& message);
QDebug operator<<(QDebug stream, const HostToClient& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);

} // namespace proto::control

#endif // PROTO_DESKTOP_CONTROL_H
