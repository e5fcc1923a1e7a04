#include "base/peer/server_authenticator.h"

#include <bit>
#include <mutex>

#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/srp_math.h"
#include "base/logging/logging.h"
#include "base/peer/handshake.h"
#include "base/peer/host_description.h"
#include "base/peer/user_list.h"
#include "base/version_constants.h"
#include "proto/key_exchange.h"

namespace base {

namespace {

constexpr size_t kSeedKeySize = 64;

// What a refused name is offered: a bit that names no session type, so that the mask takes the one
// byte of a real user's mask (a zero would be left out of the encoding and shorten the challenge,
// whose length travels in the clear). The types allowed stay none.
constexpr uint32_t kDecoySessionTypes = 0x40;

// A seed that the list could not store serves every later handshake of the process: a new one per
// handshake would give an unknown name a new salt at each attempt, which a real user never gets.
SecureByteArray unstoredSeedKey(const SecureByteArray& made)
{
    static std::mutex mutex;
    static SecureByteArray kept;

    const std::scoped_lock lock(mutex);
    if (kept.isEmpty())
        kept = SecureByteArray(made);
    return SecureByteArray(kept);
}

} // namespace

ServerAuthenticator::ServerAuthenticator(QObject* parent) : Authenticator(Protocol::NG, parent)
{
    LOG(TRACE) << log_ << "Ctor";
}

ServerAuthenticator::~ServerAuthenticator()
{
    LOG(TRACE) << log_ << "Dtor";
}

void ServerAuthenticator::setUserList(SharedPointer<UserList> user_list)
{
    user_list_ = std::move(user_list);
    LOG(TRACE) << log_ << "User list is assigned";
}

bool ServerAuthenticator::setPrivateKey(const SecureByteArray& private_key)
{
    if (state() != State::STOPPED)
    {
        LOG(ERROR) << log_ << "Authenticator not in stopped state";
        return false;
    }

    if (private_key.isEmpty())
    {
        LOG(ERROR) << log_ << "An empty private key is not valid";
        return false;
    }

    key_pair_ = KeyPair::fromPrivateKey(private_key);
    if (!key_pair_.isValid())
    {
        LOG(ERROR) << log_ << "Failed to load private key. Perhaps the key is incorrect";
        return false;
    }

    encrypt_iv_ = Handshake::newIv();
    if (encrypt_iv_.isEmpty())
    {
        LOG(ERROR) << log_ << "An empty IV is not valid";
        return false;
    }

    return true;
}

bool ServerAuthenticator::setAnonymousAccess(AnonymousAccess anonymous_access, uint32_t session_types)
{
    if (state() != State::STOPPED)
    {
        LOG(ERROR) << log_ << "Authenticator not in stopped state";
        return false;
    }

    if (anonymous_access != AnonymousAccess::ENABLE)
    {
        anonymous_access_ = AnonymousAccess::DISABLE;
        session_types_ = 0;
        return true;
    }

    if (!key_pair_.isValid())
    {
        LOG(ERROR) << log_ << "When anonymous access is enabled, a private key must be installed";
        return false;
    }

    if (!session_types)
    {
        LOG(ERROR)
            << log_
            << "When anonymous access is enabled, there must be at least one session for anonymous access";
        return false;
    }

    anonymous_access_ = AnonymousAccess::ENABLE;
    session_types_ = session_types;
    return true;
}

bool ServerAuthenticator::onStarted()
{
    internal_state_ = InternalState::READ_CLIENT_HELLO;

    const bool enabled = anonymous_access_ == AnonymousAccess::ENABLE;
    if ((!enabled && session_types_) || (enabled && (!key_pair_.isValid() || !session_types_)))
    {
        finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        return false;
    }

    return true;
}

void ServerAuthenticator::onReceived(const QByteArray& data)
{
    switch (internal_state_)
    {
        case InternalState::READ_CLIENT_HELLO: onClientHello(data); break;
        case InternalState::READ_IDENTIFY: onIdentify(data); break;
        case InternalState::READ_CLIENT_KEY_EXCHANGE: onClientKeyExchange(data); break;
        case InternalState::READ_SESSION_RESPONSE: onSessionResponse(data); break;
        default: finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR); break;
    }
}

QByteArray ServerAuthenticator::keyLabel(Direction direction) const
{
    return direction == Direction::ENCRYPT ? QByteArray(Handshake::kServerToClientLabel)
                                           : QByteArray(Handshake::kClientToServerLabel);
}

Authenticator::ErrorCode ServerAuthenticator::abandonedError() const
{
    return identified_ ? ErrorCode::ACCESS_DENIED : ErrorCode::UNKNOWN_ERROR;
}

void ServerAuthenticator::onClientHello(const QByteArray& data)
{
    proto::key_exchange::ClientHello client_hello;
    if (!readMessage(data, "ClientHello", Transcript::SKIP, &client_hello))
        return;

    const bool has_aes_gcm = (client_hello.encryption() & Handshake::kEncryptionMask) != 0;
    LOG(TRACE) << log_ << "Supported by client:";
    if (has_aes_gcm)
        LOG(TRACE) << log_ << "ENCRYPTION_AES256_GCM";
    LOG(TRACE) << log_ << "Identify:" << client_hello.identify();

    if (!has_aes_gcm)
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    const proto::key_exchange::Identify identify = client_hello.identify();
    if (identify == proto::key_exchange::IDENTIFY_ANONYMOUS && anonymous_access_ != AnonymousAccess::ENABLE)
        return finish(FROM_HERE, ErrorCode::ACCESS_DENIED);
    if (identify != proto::key_exchange::IDENTIFY_ANONYMOUS && identify != proto::key_exchange::IDENTIFY_SRP)
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
    identify_ = identify;

    if (client_hello.public_key().empty() || client_hello.iv().empty())
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
    decrypt_iv_ = QByteArray::fromStdString(client_hello.iv());

    const QByteArray client_public_key = QByteArray::fromStdString(client_hello.public_key());
    proto::key_exchange::ServerHello server_hello;

    if (identify == proto::key_exchange::IDENTIFY_ANONYMOUS)
    {
        if (!key_pair_.isValid() || encrypt_iv_.isEmpty())
            return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

        const SecureByteArray shared_secret = key_pair_.sessionKey(client_public_key);
        if (shared_secret.isEmpty())
            return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

        appendTranscript(shared_secret.value());
        appendTranscript(data);
    }
    else
    {
        appendTranscript(data);

        const KeyPair ephemeral = KeyPair::create(KeyPair::Type::X25519);
        if (!ephemeral.isValid())
            return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

        const SecureByteArray shared_secret = ephemeral.sessionKey(client_public_key);
        if (shared_secret.isEmpty())
            return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        appendTranscript(shared_secret.value());

        encrypt_iv_ = Handshake::newIv();
        if (encrypt_iv_.isEmpty())
            return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

        const QByteArray public_key = ephemeral.publicKey();
        if (public_key.isEmpty())
            return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        server_hello.set_public_key(public_key.toStdString());
    }

    encryption_ = proto::key_exchange::ENCRYPTION_AES256_GCM;
    server_hello.set_encryption(encryption_);
    server_hello.set_iv(encrypt_iv_.toStdString());

    if (!sendMessage(server_hello, "ServerHello", Transcript::APPEND, false))
        return;

    LOG(TRACE) << log_ << "Session key is ready";
    setSessionKeyReady();

    if (identify == proto::key_exchange::IDENTIFY_SRP)
        internal_state_ = InternalState::READ_IDENTIFY;
    else
        doSessionChallenge();
}

void ServerAuthenticator::onIdentify(const QByteArray& data)
{
    proto::key_exchange::SrpIdentify identify;
    if (!readMessage(data, "Identify", Transcript::APPEND, &identify))
        return;

    const QString user_name = QString::fromStdString(identify.username());
    if (!User::isValidUserName(user_name))
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    user_name_ = identify.username();
    LOG(TRACE) << log_ << "Username:" << user_name;

    if (!user_list_)
    {
        LOG(INFO) << log_ << "UserList is nullptr";
        return finish(FROM_HERE, ErrorCode::ACCESS_DENIED);
    }

    const User user = user_list_->find(user_name);
    if (user.isValid())
        LOG(TRACE) << log_ << "User" << user_name << "is found (enabled:" << user.isEnabled() << ")";
    else
        LOG(TRACE) << log_ << "User" << user_name << "is NOT found";

    loadSrpValues(user, user_name);
    if (!N_.isValid() || !g_.isValid() || !s_.isValid() || !v_.isValid())
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    b_ = Handshake::newSrpExponent();
    if (!b_.isValid())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    B_ = SrpMath::calc_B(b_, N_, g_, v_);
    if (!B_.isValid())
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    encrypt_iv_ = Handshake::newIv();
    if (encrypt_iv_.isEmpty())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    proto::key_exchange::SrpServerKeyExchange server_key_exchange;
    server_key_exchange.set_number(N_.toStdString());
    server_key_exchange.set_generator(g_.toStdString());
    server_key_exchange.set_salt(s_.toStdString());
    server_key_exchange.set_b(B_.toStdString());
    server_key_exchange.set_iv(encrypt_iv_.toStdString());

    if (!sendMessage(server_key_exchange, "ServerKeyExchange", Transcript::APPEND, true))
        return;

    identified_ = true;
    internal_state_ = InternalState::READ_CLIENT_KEY_EXCHANGE;
}

void ServerAuthenticator::loadSrpValues(const User& user, const QString& user_name)
{
    // The decoy is computed for every name, so that a real user costs the same time.
    const SecureByteArray seed_key = seedKey();
    // Names that log in as one user share one decoy too.
    const QString folded_name = SrpMath::identity(user_name);

    GenericHash salt_hash(GenericHash::BLAKE2b512);
    salt_hash.addData(seed_key);
    salt_hash.addData(folded_name.toUtf8());

    N_ = BigNum::fromStdString(SrpMath::kNgPair_8192.first);
    g_ = BigNum::fromStdString(SrpMath::kNgPair_8192.second);
    s_ = BigNum::fromByteArray(salt_hash.result());
    v_ = SrpMath::calc_v(folded_name, seed_key, s_, N_, g_);
    session_types_ = 0;

    if (!user.isValid() || !user.isEnabled())
        return;

    const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(user.group);
    if (!pair)
        return;

    N_ = BigNum::fromStdString(pair->first);
    g_ = BigNum::fromStdString(pair->second);
    s_ = BigNum::fromByteArray(user.salt);
    v_ = BigNum::fromByteArray(user.verifier);
    session_types_ = user.sessions;
    user_id_ = user.id;
    account_name_ = user.name.toStdString();
}

SecureByteArray ServerAuthenticator::seedKey()
{
    SecureByteArray seed_key(user_list_->seedKey());
    if (!seed_key.isEmpty())
        return seed_key;

    seed_key = SecureByteArray(Random::byteArray(kSeedKeySize));
    if (user_list_->setSeedKey(seed_key.value()))
    {
        LOG(INFO) << log_ << "Seed key created";
        return seed_key;
    }

    LOG(ERROR) << log_ << "Unable to store the new seed key";
    return unstoredSeedKey(seed_key);
}

void ServerAuthenticator::onClientKeyExchange(const QByteArray& data)
{
    proto::key_exchange::SrpClientKeyExchange client_key_exchange;
    if (!readMessage(data, "ClientKeyExchange", Transcript::APPEND, &client_key_exchange))
        return;

    A_ = BigNum::fromStdString(client_key_exchange.a());
    decrypt_iv_ = QByteArray::fromStdString(client_key_exchange.iv());
    if (!A_.isValid() || decrypt_iv_.isEmpty())
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    const SecureByteArray srp_key = createSrpKey();
    if (srp_key.isEmpty())
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    if (encryption_ != proto::key_exchange::ENCRYPTION_AES256_GCM)
        return finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);

    appendTranscript(srp_key.value());
    LOG(TRACE) << log_ << "Session key is ready";
    setSessionKeyReady();

    doSessionChallenge();
}

SecureByteArray ServerAuthenticator::createSrpKey()
{
    if (!A_.isValid() || !N_.isValid() || !B_.isValid() || !v_.isValid() || !b_.isValid())
    {
        LOG(ERROR) << log_ << "Invalid parameters";
        return SecureByteArray();
    }

    if (!SrpMath::verify_A_mod_N(A_, N_))
    {
        LOG(ERROR) << log_ << "SrpMath::verify_A_mod_N failed";
        return SecureByteArray();
    }

    const BigNum u = SrpMath::calc_u(A_, B_, N_);
    if (!u.isValid())
    {
        LOG(ERROR) << log_ << "SrpMath::calc_u failed";
        return SecureByteArray();
    }

    const BigNum server_key = SrpMath::calcServerKey(A_, v_, u, b_, N_);
    if (!server_key.isValid())
    {
        LOG(ERROR) << log_ << "SrpMath::calcServerKey failed";
        return SecureByteArray();
    }

    return SecureByteArray(server_key.toByteArray());
}

void ServerAuthenticator::doSessionChallenge()
{
    proto::key_exchange::SessionChallenge session_challenge;
    session_challenge.set_session_types(session_types_ ? session_types_ : kDecoySessionTypes);
    HostDescription::fill(&session_challenge);

    if (!sendMessage(session_challenge, "SessionChallenge", Transcript::SKIP, true))
        return;

    internal_state_ = InternalState::READ_SESSION_RESPONSE;
}

void ServerAuthenticator::onSessionResponse(const QByteArray& data)
{
    proto::key_exchange::SessionResponse session_response;
    if (!readMessage(data, "SessionResponse", Transcript::SKIP, &session_response))
        return;

    if (!setPeerDescription(session_response))
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    probe_ = session_response.probe();

    LOG(TRACE) << log_ << "Client (session_type:" << session_response.session_type()
               << "version:" << peerVersion() << "name:" << QString::fromStdString(peerComputerName())
               << "os:" << QString::fromStdString(peerOsName()) << "cores:" << session_response.cpu_cores()
               << "arch:" << QString::fromStdString(peerArch())
               << "display_name:" << QString::fromStdString(peerDisplayName())
               << "probe:" << (probe_ ? "true" : "false") << ")";

    if (peerVersion() < kMinimumSupportedVersion)
        return finish(FROM_HERE, ErrorCode::VERSION_ERROR);

    const uint32_t session_type = session_response.session_type();
    if (std::popcount(session_type) != 1)
        return finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);

    session_type_ = session_type;
    if (!(session_type_ & session_types_))
        return finish(FROM_HERE, ErrorCode::SESSION_DENIED);

    finish(FROM_HERE, ErrorCode::SUCCESS);
}

} // namespace base
