// What the tray interface sends the service over the tray link: one message per record, its first
// byte the kind (bit 7 set: a message for a desktop console on the session channel in bits 0-6;
// clear: the tray's own, such as confirmation replies, controls and chat), the rest the message.
// The service's end of the link reads them as its channel delivers them; only the clipboard's
// channels may carry the tray's messages on to a console.
#include "fuzz/fuzz_support.h"
#include "host/service/user_session.h"
#include "proto/user.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    host::UserSession session("telvo-fuzz-tray", nullptr);
    QObject::connect(&session, &host::UserSession::sig_userMessage, [](quint8 channel_id, const QByteArray&) {
        if (channel_id != 6 && channel_id != 10)
            fuzz::fail("the tray's message passed on to a console channel other than the clipboard's");
    });

    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        const uint8_t selector = record.isEmpty() ? 0 : static_cast<uint8_t>(record[0]);
        const uint32_t id = (selector & 0x80)
                                ? (uint32_t(proto::user::CHANNEL_ID_NETWORK) << 16) | (selector & 0x7F)
                                : uint32_t(proto::user::CHANNEL_ID_SERVICE) << 16;
        // The slot that the tray's channel is connected to once a tray attached.
        if (!QMetaObject::invokeMethod(&session, "onIpcMessageReceived", Qt::DirectConnection,
                                       Q_ARG(uint32_t, id), Q_ARG(QByteArray, record.mid(1)),
                                       Q_ARG(bool, true)))
            fuzz::fail("the link's slot is gone");
    }
    return 0;
}
