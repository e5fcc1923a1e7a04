#include "host/desktop_manager.h"

#include "base/logging.h"

namespace host {

DesktopManager::DesktopManager(const QString& channel_name, QObject* parent)
    : QObject(parent), channel_name_(channel_name)
{
    LOG(INFO) << "Ctor";
}

DesktopManager::~DesktopManager()
{
    LOG(INFO) << "Dtor";
}

void DesktopManager::start()
{
    LOG(INFO) << "Desktop manager started (channel:" << channel_name_ << ")";
}

void DesktopManager::addClient(const QString& channel_name)
{
    if (channel_name.isEmpty())
    {
        LOG(ERROR) << "Empty channel name of a desktop client";
        return;
    }
    if (!agent_attached_)
    {
        LOG(INFO) << "No desktop agent for client channel" << channel_name;
        return;
    }
}

void DesktopManager::onUserPause(bool enable)
{
    LOG(INFO) << "pause" << enable;
}

void DesktopManager::onUserLockMouse(bool enable)
{
    LOG(INFO) << "lock_mouse" << enable;
}

void DesktopManager::onUserLockKeyboard(bool enable)
{
    LOG(INFO) << "lock_keyboard" << enable;
}

void DesktopManager::onClientStarted()
{
    ++client_count_;
}

void DesktopManager::onClientFinished()
{
    client_count_ = std::max(client_count_ - 1, 0);
}

void DesktopManager::onClientChannelChanged() {}

void DesktopManager::onClientSwitchSession(int session_id)
{
    LOG(WARNING) << "Unable to switch session (client count:" << client_count_ << "session id:" << session_id
                 << ")";
}

} // namespace host
