#ifndef HOST_SESSIONS_CHAT_CLIENT_H
#define HOST_SESSIONS_CHAT_CLIENT_H

#include "base/back_pressure.h"
#include "host/service/client.h"
#include "proto/chat.h"

namespace host {

// A console's text chat. What the console sends is passed on under the name the console logged in
// with, whatever sender it wrote; the notices about who joins, leaves or is absent are the
// service's own and are not taken from a console.
class ChatClient final : public Client
{
    Q_OBJECT

public:
    ChatClient(base::TcpChannel* tcp_channel, QObject* parent);
    ~ChatClient() final;

    // The display name, or the computer name when the console gave none.
    QString name() const;

    // A line from a console or the tray that, with the sender's name set, would not fit a
    // console's channel keeps the start of its text that does; false when even that is too much.
    // Either way the log says so.
    static bool fitToChannel(proto::chat::Chat* chat);

public slots:
    void onSendChat(const proto::chat::Chat& chat);
    void onSendStatus(proto::chat::Status_Code code);

signals:
    void sig_messageReceived(const proto::chat::Chat& chat);
    // The console has too much waiting: whoever sends to it (the tray and the other chat
    // consoles) should wait with what it sends.
    void sig_holdSenders(bool hold);

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;

private:
    proto::chat::Chat incoming_;
    base::BackPressure to_console_;
};

} // namespace host

#endif // HOST_SESSIONS_CHAT_CLIENT_H
