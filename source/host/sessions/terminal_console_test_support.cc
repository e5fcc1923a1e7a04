#include "host/sessions/terminal_console_test_support.h"

#include "base/strings/serialization.h"
#include "testing/core_application.h"

namespace host {

void TerminalReader::send(const proto::terminal::ClientToHost& message)
{
    console_->send(0, base::serialize(message));
}

void TerminalReader::logIn(const std::string& user_name, const std::string& password)
{
    proto::terminal::ClientToHost message;
    message.mutable_credentials()->set_user_name(user_name);
    message.mutable_credentials()->set_password(password);
    send(message);
}

void TerminalReader::type(const QByteArray& text)
{
    proto::terminal::ClientToHost message;
    message.mutable_data()->set_data(text.toStdString());
    send(message);
}

bool TerminalReader::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return test::processEventsUntil(
        [&] {
            for (const auto& message : console_->takeMessages())
            {
                proto::terminal::HostToClient parsed;
                if (!parsed.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())))
                    continue;
                if (parsed.has_result())
                    results.append(parsed.result().code());
                if (parsed.has_data())
                    output += QByteArray::fromStdString(decoder_.feed(parsed.data().data()).value_or(""));
            }
            return condition();
        },
        timeout);
}

} // namespace host
