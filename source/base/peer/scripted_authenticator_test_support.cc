#include "base/peer/scripted_authenticator_test_support.h"

namespace base {

const char ScriptedAuthenticator::kClientHello[] = "client-hello";
const char ScriptedAuthenticator::kServerHello[] = "server-hello";
const char ScriptedAuthenticator::kIdentifyPrefix[] = "identify:";
const char ScriptedAuthenticator::kChallenge[] = "challenge";
const char ScriptedAuthenticator::kResponse[] = "response";
const char ScriptedAuthenticator::kClientToServerLabel[] = "sqkkz/r6/u7o";
const char ScriptedAuthenticator::kServerToClientLabel[] = "yqmdy/p8/r3j";

// static
const QByteArray& ScriptedAuthenticator::clientIv()
{
    static const QByteArray iv(12, '\x11');
    return iv;
}

// static
const QByteArray& ScriptedAuthenticator::serverIv()
{
    static const QByteArray iv(12, '\x22');
    return iv;
}

ScriptedAuthenticator::ScriptedAuthenticator(Role role, QObject* parent)
    : Authenticator(Protocol::NG, parent), role_(role)
{
}

bool ScriptedAuthenticator::onStarted()
{
    if (role_ == Role::SERVER)
    {
        encrypt_iv_ = serverIv();
        decrypt_iv_ = clientIv();
        return true;
    }

    encrypt_iv_ = clientIv();
    decrypt_iv_ = serverIv();

    const QByteArray hello(kClientHello);
    appendTranscript(hello);
    emit sig_outgoingMessage(hello, false);
    return true;
}

void ScriptedAuthenticator::onReceived(const QByteArray& data)
{
    if (role_ == Role::CLIENT)
        onClientReceived(data);
    else
        onServerReceived(data);
}

QByteArray ScriptedAuthenticator::keyLabel(Direction direction) const
{
    const bool client_to_server = (role_ == Role::CLIENT) == (direction == Direction::ENCRYPT);
    return client_to_server ? QByteArray(kClientToServerLabel) : QByteArray(kServerToClientLabel);
}

bool ScriptedAuthenticator::takePeerData()
{
    proto::peer::Version version;
    version.set_major(3);
    version.set_minor(0);
    version.set_patch(36);
    version.set_revision(8370);

    const char* name = role_ == Role::CLIENT ? "host" : "console";
    return setPeerVersion(version) && setPeerOsName("Linux") && setPeerComputerName(name) &&
           setPeerArch("x86_64") && setPeerDisplayName(name);
}

void ScriptedAuthenticator::onClientReceived(const QByteArray& data)
{
    if (step_ == 0 && data == kServerHello)
    {
        step_ = 1;
        appendTranscript(data);
        encryption_ = agreed_encryption_;
        setSessionKeyReady();

        user_name_ = identity_;
        const QByteArray identify = QByteArray(kIdentifyPrefix) + QByteArray::fromStdString(identity_);
        emit sig_outgoingMessage(identify, true);

        appendTranscript(wrong_password_ ? identify + "x" : identify);
        setSessionKeyReady();
        return;
    }

    if (step_ == 1 && data == kChallenge)
    {
        step_ = 2;
        if (!takePeerData())
        {
            finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
            return;
        }
        session_type_ = kSessionType;
        emit sig_outgoingMessage(QByteArray(kResponse), true);
        finish(FROM_HERE, ErrorCode::SUCCESS);
        return;
    }

    finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
}

void ScriptedAuthenticator::onServerReceived(const QByteArray& data)
{
    if (step_ == 0 && data == kClientHello)
    {
        step_ = 1;
        appendTranscript(data);
        const QByteArray hello(kServerHello);
        emit sig_outgoingMessage(hello, false);
        appendTranscript(hello);
        encryption_ = agreed_encryption_;
        setSessionKeyReady();
        return;
    }

    if (step_ == 1 && data.startsWith(kIdentifyPrefix))
    {
        step_ = 2;
        user_name_ = data.mid(static_cast<qsizetype>(strlen(kIdentifyPrefix))).toStdString();
        user_id_ = kUserId;
        if (failure_ != ErrorCode::SUCCESS)
        {
            finish(FROM_HERE, failure_);
            return;
        }

        appendTranscript(data);
        setSessionKeyReady();
        emit sig_outgoingMessage(QByteArray(kChallenge), true);
        return;
    }

    if (step_ == 2 && data == kResponse)
    {
        step_ = 3;
        if (!takePeerData())
        {
            finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
            return;
        }
        session_type_ = kSessionType;
        finish(FROM_HERE, ErrorCode::SUCCESS);
        return;
    }

    finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
}

} // namespace base
