#ifndef HOST_SESSIONS_CONSOLE_AGENT_SETTINGS_H
#define HOST_SESSIONS_CONSOLE_AGENT_SETTINGS_H

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace host {

// What a console asked its desktop agent to keep: the screen it watches, the size it wants the
// picture in, and whether its video or sound is paused. The latest message of each kind is kept, so
// that an agent that connects later (the first one, still starting, or one made anew after a
// restart) is told the same. Requests that last no longer than one picture (a key frame) are not
// kept.
class ConsoleAgentSettings
{
public:
    // Keeps |message| for |channel| when it sets one of the kinds above.
    void note(uint8_t channel, const QByteArray& message);
    // Every kept message, by channel, in the order of the kinds.
    void replay(const std::function<void(uint8_t channel, const QByteArray& message)>& send) const;

private:
    // By channel and by the field the agent acts on.
    std::map<std::pair<uint8_t, int>, QByteArray> latest_;
};

} // namespace host

#endif // HOST_SESSIONS_CONSOLE_AGENT_SETTINGS_H
