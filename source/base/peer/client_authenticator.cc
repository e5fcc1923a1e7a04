#include "base/peer/client_authenticator.h"

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/srp_math.h"
#include "base/logging/logging.h"
#include "base/peer/handshake.h"
#include "base/peer/host_description.h"
#include "base/version_constants.h"
#include "proto/key_exchange.h"

namespace base {

namespace {

// The server's group must be one of ours, byte for byte; its prime's length tells which.
bool isKnownGroup(const std::string& number, const std::string& generator)
{
    for (const SrpMath::NgPair* pair :
         { &SrpMath::kNgPair_6144, &SrpMath::kNgPair_8192, &SrpMath::kNgPair_4096 })
    {
        if (number.size() == pair->first.size())
            return number == pair->first && generator == pair->second;
    }
    return false;
}

} // namespace

ClientAuthenticator::ClientAuthenticator(QObject* parent) : Authenticator(Protocol::NG, parent)
{
    LOG(TRACE) << log_ << "Ctor";
}

ClientAuthenticator::~ClientAuthenticator()
{
    LOG(TRACE) << log_ << "Dtor";
}

void ClientAuthenticator::setSessionType(uint32_t session_type)
{
    session_type_ = session_type;
    LOG(TRACE) << log_ << "Session type assigned:" << session_type;
}

void ClientAuthenticator::setPeerPublicKey(const QByteArray& public_key)
{
    peer_public_key_ = public_key;
    LOG(TRACE) << log_ << "Public key assigned:" << public_key.size();
}

void ClientAuthenticator::setIdentify(proto::key_exchange::Identify identify)
{
    identify_ = identify;
    LOG(TRACE) << log_ << "Identify assigned:" << identify;
}

bool ClientAuthenticator::onStarted()
{
    sendClientHello();
    return true;
}

void ClientAuthenticator::onReceived(const QByteArray& data)
{
    switch (internal_state_)
    {
        case InternalState::READ_SERVER_HELLO:
            if (!readServerHello(data))
                return;
            if (identify_ == proto::key_exchange::IDENTIFY_SRP)
                sendIdentify();
            else if (identify_ == proto::key_exchange::IDENTIFY_ANONYMOUS)
                internal_state_ = InternalState::READ_SESSION_CHALLENGE;
            else
                finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
            break;

        case InternalState::READ_SERVER_KEY_EXCHANGE:
            if (readServerKeyExchange(data))
                sendClientKeyExchange();
            break;

        case InternalState::READ_SESSION_CHALLENGE:
            if (readSessionChallenge(data))
                sendSessionResponse();
            break;

        default: finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR); break;
    }
}

QByteArray ClientAuthenticator::keyLabel(Direction direction) const
{
    return direction == Direction::ENCRYPT ? QByteArray(Handshake::kClientToServerLabel)
                                           : QByteArray(Handshake::kServerToClientLabel);
}

void ClientAuthenticator::sendClientHello()
{
    const bool anonymous = identify_ == proto::key_exchange::IDENTIFY_ANONYMOUS;
    const bool srp = identify_ == proto::key_exchange::IDENTIFY_SRP;
    if ((!anonymous && !srp) || (anonymous && peer_public_key_.isEmpty()) ||
        (srp && !peer_public_key_.isEmpty()))
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    proto::key_exchange::ClientHello client_hello;
    client_hello.set_encryption(Handshake::kEncryptionMask);
    client_hello.set_identify(identify_);

    encrypt_iv_ = Handshake::newIv();
    if (encrypt_iv_.isEmpty())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    key_pair_ = KeyPair::create(KeyPair::Type::X25519);
    if (!key_pair_.isValid())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    const QByteArray public_key = key_pair_.publicKey();
    if (public_key.isEmpty())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
    client_hello.set_public_key(public_key.toStdString());
    client_hello.set_iv(encrypt_iv_.toStdString());

    if (anonymous)
    {
        const SecureByteArray shared_secret = key_pair_.sessionKey(peer_public_key_);
        if (shared_secret.isEmpty())
            return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        appendTranscript(shared_secret.value());
        key_pair_ = KeyPair();
    }

    HostDescription::fillVersion(client_hello.mutable_version(), false);

    if (!sendMessage(client_hello, "ClientHello", Transcript::APPEND, false))
        return;
    internal_state_ = InternalState::READ_SERVER_HELLO;
}

bool ClientAuthenticator::readServerHello(const QByteArray& data)
{
    proto::key_exchange::ServerHello server_hello;
    if (!readMessage(data, "ServerHello", Transcript::SKIP, &server_hello))
        return false;

    LOG(TRACE) << log_ << "Encryption:" << server_hello.encryption();
    encryption_ = server_hello.encryption();
    if (encryption_ != proto::key_exchange::ENCRYPTION_AES256_GCM)
    {
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    decrypt_iv_ = QByteArray::fromStdString(server_hello.iv());
    if (decrypt_iv_.isEmpty())
    {
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    const bool srp = identify_ == proto::key_exchange::IDENTIFY_SRP;
    if (server_hello.public_key().empty() == srp)
    {
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    if (srp)
    {
        if (!key_pair_.isValid())
        {
            finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
            return false;
        }

        const SecureByteArray shared_secret =
            key_pair_.sessionKey(QByteArray::fromStdString(server_hello.public_key()));
        if (shared_secret.isEmpty())
        {
            finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
            return false;
        }
        appendTranscript(shared_secret.value());
        key_pair_ = KeyPair();
    }

    appendTranscript(data);
    LOG(TRACE) << log_ << "Session key is ready";
    setSessionKeyReady();
    return true;
}

void ClientAuthenticator::sendIdentify()
{
    if (user_name_text_.isEmpty())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    user_name_ = user_name_text_.toStdString();

    proto::key_exchange::SrpIdentify identify;
    identify.set_username(user_name_);

    if (!sendMessage(identify, "Identify", Transcript::APPEND, true))
        return;
    internal_state_ = InternalState::READ_SERVER_KEY_EXCHANGE;
}

bool ClientAuthenticator::readServerKeyExchange(const QByteArray& data)
{
    proto::key_exchange::SrpServerKeyExchange server_key_exchange;
    if (!readMessage(data, "ServerKeyExchange", Transcript::APPEND, &server_key_exchange))
        return false;

    if (server_key_exchange.salt().empty() || server_key_exchange.b().empty())
    {
        LOG(ERROR) << log_ << "Salt size:" << server_key_exchange.salt().size();
        LOG(ERROR) << log_ << "B size:" << server_key_exchange.b().size();
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    if (!isKnownGroup(server_key_exchange.number(), server_key_exchange.generator()))
    {
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    N_ = BigNum::fromStdString(server_key_exchange.number());
    g_ = BigNum::fromStdString(server_key_exchange.generator());
    s_ = BigNum::fromStdString(server_key_exchange.salt());
    B_ = BigNum::fromStdString(server_key_exchange.b());
    if (!N_.isValid() || !g_.isValid() || !s_.isValid() || !B_.isValid())
    {
        finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        return false;
    }

    decrypt_iv_ = QByteArray::fromStdString(server_key_exchange.iv());
    if (decrypt_iv_.isEmpty())
    {
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    a_ = Handshake::newSrpExponent();
    if (!a_.isValid())
    {
        finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        return false;
    }

    A_ = SrpMath::calc_A(a_, N_, g_);
    if (!A_.isValid())
    {
        finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        return false;
    }

    encrypt_iv_ = Handshake::newIv();
    if (encrypt_iv_.isEmpty())
    {
        finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        return false;
    }

    if (!SrpMath::verify_B_mod_N(B_, N_))
    {
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    return true;
}

void ClientAuthenticator::sendClientKeyExchange()
{
    if (encrypt_iv_.isEmpty() || !A_.isValid() || !B_.isValid() || !N_.isValid() || !g_.isValid() ||
        !a_.isValid())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    const BigNum u = SrpMath::calc_u(A_, B_, N_);
    if (!u.isValid())
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    const BigNum x = SrpMath::calc_x(s_, user_name_text_, password_);
    if (!x.isValid())
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    const BigNum client_key = SrpMath::calcClientKey(N_, B_, g_, x, a_, u);
    if (!client_key.isValid())
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    proto::key_exchange::SrpClientKeyExchange client_key_exchange;
    client_key_exchange.set_a(A_.toStdString());
    client_key_exchange.set_iv(encrypt_iv_.toStdString());

    if (!sendMessage(client_key_exchange, "ClientKeyExchange", Transcript::APPEND, true))
        return;
    internal_state_ = InternalState::READ_SESSION_CHALLENGE;

    const SecureByteArray srp_key(client_key.toByteArray());
    if (srp_key.isEmpty())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    appendTranscript(srp_key.value());
    LOG(TRACE) << log_ << "Session key is ready";
    setSessionKeyReady();
}

bool ClientAuthenticator::readSessionChallenge(const QByteArray& data)
{
    proto::key_exchange::SessionChallenge session_challenge;
    if (!readMessage(data, "SessionChallenge", Transcript::SKIP, &session_challenge))
        return false;

    if (!(session_challenge.session_types() & session_type_))
    {
        finish(FROM_HERE, ErrorCode::SESSION_DENIED);
        return false;
    }

    if (!setPeerDescription(session_challenge))
    {
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    LOG(TRACE) << log_ << "Server (version:" << peerVersion()
               << "name:" << QString::fromStdString(peerComputerName())
               << "os:" << QString::fromStdString(peerOsName()) << "cores:" << session_challenge.cpu_cores()
               << "arch:" << QString::fromStdString(peerArch())
               << "display_name:" << QString::fromStdString(peerDisplayName()) << ")";

    if (peerVersion() < kMinimumSupportedVersion)
    {
        finish(FROM_HERE, ErrorCode::VERSION_ERROR);
        return false;
    }

    return true;
}

void ClientAuthenticator::sendSessionResponse()
{
    proto::key_exchange::SessionResponse session_response;
    session_response.set_session_type(session_type_);
    HostDescription::fill(&session_response);
    if (!version_.isNull())
    {
        proto::peer::Version* version = session_response.mutable_version();
        version->set_major(static_cast<uint32_t>(version_.majorVersion()));
        version->set_minor(static_cast<uint32_t>(version_.minorVersion()));
        version->set_patch(static_cast<uint32_t>(version_.microVersion()));
        version->set_revision(version_.segmentCount() > 3 ? static_cast<uint32_t>(version_.segmentAt(3)) : 0);
    }
    session_response.set_display_name(display_name_.toStdString());
    session_response.set_probe(probe_);

    if (!sendMessage(session_response, "SessionResponse", Transcript::SKIP, true))
        return;
    finish(FROM_HERE, ErrorCode::SUCCESS);
}

} // namespace base
