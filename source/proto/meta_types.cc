#include "proto/meta_types.h"

#include "proto/chat.h"
#include "proto/desktop_audio.h"
#include "proto/desktop_clipboard.h"
#include "proto/desktop_control.h"
#include "proto/desktop_file.h"
#include "proto/desktop_input.h"
#include "proto/desktop_internal.h"
#include "proto/desktop_power.h"
#include "proto/desktop_screen.h"
#include "proto/desktop_video.h"
#include "proto/key_exchange.h"
#include "proto/peer.h"
#include "proto/router.h"
#include "proto/system_info.h"
#include "proto/task_manager.h"
#include "proto/user.h"

namespace proto {

void registerMetaTypes()
{
    audio::registerMetaTypes();
    chat::registerMetaTypes();
    clipboard::registerMetaTypes();
    control::registerMetaTypes();
    desktop::registerMetaTypes();
    file::registerMetaTypes();
    input::registerMetaTypes();
    key_exchange::registerMetaTypes();
    peer::registerMetaTypes();
    power::registerMetaTypes();
    router::registerMetaTypes();
    screen::registerMetaTypes();
    system_info::registerMetaTypes();
    task_manager::registerMetaTypes();
    user::registerMetaTypes();
    video::registerMetaTypes();
}

} // namespace proto
