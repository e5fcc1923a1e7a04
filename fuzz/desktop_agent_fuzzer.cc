// A console's desktop messages as the desktop agent reads them from the service's channel: one
// message per record, its first byte the IPC message kind and session channel (bit 7: a message of
// the service itself, such as the overflow state; otherwise the session channel: control, screen,
// video, input, audio, power), the rest its body. The agent's client of one console reads them;
// the key codes it passes on are converted as the injectors do. When the console leaves, the keys
// it still holds are released.
#include "fuzz/fuzz_support.h"
#include "host/desktop/input/keycode_converter.h"
#include "host/desktop_agent/desktop_agent_client.h"
#include "host/sessions/desktop_session_channels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::isolateFromSystemBus();

    host::DesktopAgentClient client;
    QObject::connect(&client, &host::DesktopAgentClient::sig_injectKeyEvent,
                     [](const proto::input::KeyEvent& event) {
                         host::KeycodeConverter::usbKeycodeToNativeKeycode(event.usb_keycode());
                     });
    QObject::connect(&client, &host::DesktopAgentClient::sig_preferredSizeChanged, [](const QSize& size) {
        if (size.width() < 0 || size.height() < 0 || size.width() > 32767 || size.height() > 32767)
            fuzz::fail("a preferred size outside the frame's range");
    });

    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        if (record.isEmpty())
            continue;
        const uint8_t selector = static_cast<uint8_t>(record[0]);
        const uint32_t id = (selector & 0x80) ? host::desktop_channel::kServiceMessageId
                                              : host::desktop_channel::sessionMessageId(selector & 0x7F);
        client.onMessageReceived(id, record.mid(1), true);
    }
    client.releaseKeyboardKeys();
    return 0;
}
