#include "testing/console/console_script.h"

#include <QMetaEnum>
#include <QTimer>

#include "base/strings/serialization.h"
#include "proto/chat.pb.h"
#include "proto/peer.pb.h"
#include "testing/console/scripted_console.h"

namespace testing_support {

std::optional<uint32_t> parseSessionType(const QString& text)
{
    static const std::pair<const char*, uint32_t> kNames[] = {
        { "desktop", proto::peer::SESSION_TYPE_DESKTOP },
        { "file_transfer", proto::peer::SESSION_TYPE_FILE_TRANSFER },
        { "system_info", proto::peer::SESSION_TYPE_SYSTEM_INFO },
        { "chat", proto::peer::SESSION_TYPE_CHAT },
        { "terminal", proto::peer::SESSION_TYPE_TERMINAL },
    };
    for (const auto& [name, type] : kNames)
    {
        if (text == QLatin1String(name))
            return type;
    }
    bool ok = false;
    const uint32_t number = text.toUInt(&ok);
    if (ok)
        return number;
    return std::nullopt;
}

QString errorName(std::optional<base::TcpChannel::ErrorCode> error)
{
    if (!error)
        return "none";
    return QString::fromLatin1(
        QMetaEnum::fromType<base::TcpChannel::ErrorCode>().valueToKey(static_cast<int>(*error)));
}

ConsoleScript::ConsoleScript(ScriptedConsole* console) : console_(console)
{
    connect(console_, &ScriptedConsole::sig_authenticated, this, &ConsoleScript::runNext);
}

void ConsoleScript::post(const QString& line)
{
    QMetaObject::invokeMethod(
        this, [this, line]() { onLine(line); }, Qt::QueuedConnection);
}

void ConsoleScript::onLine(const QString& line)
{
    // The end of the input changes nothing: the session goes on until the host ends it.
    if (line.trimmed().isEmpty())
        return;
    queue_.append(line.trimmed());
    runNext();
}

void ConsoleScript::runNext()
{
    while (!sleeping_ && console_->isAuthenticated() && !queue_.isEmpty())
    {
        if (!run(queue_.takeFirst()))
            return;
    }
}

bool ConsoleScript::run(const QString& line)
{
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    const QString& command = words.first();

    if (command == "send" && words.size() == 3)
    {
        bool ok = false;
        const uint channel_id = words[1].toUInt(&ok);
        if (!ok || channel_id > 255)
        {
            emit sig_error(line);
            return true;
        }
        console_->send(static_cast<uint8_t>(channel_id), QByteArray::fromHex(words[2].toLatin1()));
        return true;
    }
    if (command == "chat" && words.size() >= 2)
    {
        proto::chat::Chat chat;
        chat.mutable_chat_message()->set_text(line.section(' ', 1).toStdString());
        console_->send(0, base::serialize(chat));
        return true;
    }
    if (command == "sleep" && words.size() == 2)
    {
        sleeping_ = true;
        QTimer::singleShot(words[1].toInt(), this, [this]() {
            sleeping_ = false;
            runNext();
        });
        return false;
    }
    // A console that stops reading: what the host sends waits in the kernel's buffers and then in
    // the host.
    if ((command == "pause" || command == "resume") && words.size() == 1)
    {
        console_->setPaused(command == "pause");
        return true;
    }
    if (command == "close")
    {
        console_->close();
        emit sig_done();
        return false;
    }
    if (command.startsWith('#'))
        return true;

    emit sig_error(line);
    return true;
}

} // namespace testing_support
