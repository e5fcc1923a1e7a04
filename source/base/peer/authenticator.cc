#include "base/peer/authenticator.h"

#include <QStringDecoder>

#include "base/enum_name.h"
#include "base/logging/logging.h"
#include "base/strings/serialization.h"
#include "base/strings/string_util.h"

namespace base {

namespace {

constexpr size_t kMaxPeerNameSize = 64;
constexpr size_t kMaxPeerArchSize = 32;
constexpr uint32_t kMaxVersionPart = 999;

GenericHash::Type transcriptType(Authenticator::Protocol protocol)
{
    return protocol == Authenticator::Protocol::NG ? GenericHash::SHA256 : GenericHash::BLAKE2s256;
}

// Decodes |value| as UTF-8; false when it is not valid UTF-8.
bool decodeUtf8(std::string_view value, QString* text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder(QByteArrayView(value.data(), static_cast<qsizetype>(value.size())));
    return !decoder.hasError();
}

bool isPrintableUtf8(std::string_view value)
{
    QString text;
    if (!decodeUtf8(value, &text))
        return false;

    for (char32_t code_point : text.toUcs4())
    {
        if (!QChar::isPrint(code_point))
            return false;
    }
    return true;
}

// An OS or computer name: something besides white space, at most 64 bytes, printable UTF-8.
bool isValidPeerName(std::string_view value)
{
    return !strTrimmed(value).empty() && value.size() <= kMaxPeerNameSize && isPrintableUtf8(value);
}

bool isValidPeerArch(std::string_view value)
{
    if (value.empty() || value.size() > kMaxPeerArchSize)
        return false;

    for (char c : value)
    {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace

Authenticator::Authenticator(Protocol protocol, QObject* parent)
    : QObject(parent),
      log_(LogContext::forClass<Authenticator>("Authenticator")),
      transcript_(transcriptType(protocol)),
      timer_(this)
{
    LOG(TRACE) << log_ << "Ctor";
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Authenticator::onTimeout);
}

Authenticator::~Authenticator()
{
    LOG(TRACE) << log_ << "Dtor";
}

void Authenticator::start()
{
    if (state_ != State::STOPPED)
    {
        LOG(ERROR) << log_ << "Trying to start an already running authenticator";
        return;
    }

    state_ = State::PENDING;
    timer_.start(kTimeoutMs);

    if (onStarted())
        LOG(TRACE) << log_ << "Authentication started";
    else
        LOG(ERROR) << log_ << "Unable to start authentication";
}

SecureByteArray Authenticator::sessionKey(Direction direction) const
{
    if (!key_ready_)
        return SecureByteArray();

    const QByteArray label = keyLabel(direction);
    SecureByteArray transcript_digest(transcript_.result());
    if (label.isEmpty())
        return transcript_digest;

    GenericHash hash(transcript_.type());
    hash.addData(transcript_digest);
    hash.addData(label);
    return SecureByteArray(hash.result());
}

const QByteArray& Authenticator::iv(Direction direction) const
{
    return direction == Direction::ENCRYPT ? encrypt_iv_ : decrypt_iv_;
}

void Authenticator::onIncomingMessage(const QByteArray& data)
{
    if (state_ != State::PENDING)
        return;
    received_ = true;
    last_received_ = std::chrono::steady_clock::now();
    onReceived(data);
}

void Authenticator::finish(const Location& location, ErrorCode error_code)
{
    timer_.stop();
    state_ = error_code == ErrorCode::SUCCESS ? State::SUCCESS : State::FAILED;

    LOG(TRACE) << log_ << "Authenticator finished:" << enumName(error_code) << "(" << location << ")";
    emit sig_finished(error_code);
}

void Authenticator::appendTranscript(const QByteArray& data)
{
    transcript_.addData(data);
}

bool Authenticator::sendMessage(const google::protobuf::MessageLite& message, const char* name,
                                Transcript transcript, bool encrypted)
{
    const QByteArray bytes = serialize(message);
    if (bytes.isEmpty())
    {
        finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        return false;
    }

    LOG(TRACE) << log_ << "Sending:" << name << "(" << bytes.size() << ")";
    if (transcript == Transcript::APPEND)
        appendTranscript(bytes);
    emit sig_outgoingMessage(bytes, encrypted);
    return true;
}

bool Authenticator::acceptPayload(const QByteArray& data, const char* name, Transcript transcript)
{
    LOG(TRACE) << log_ << "Received:" << name << "(" << data.size() << ")";
    if (data.isEmpty())
    {
        finish(FROM_HERE, ErrorCode::UNKNOWN_ERROR);
        return false;
    }

    if (transcript == Transcript::APPEND)
        appendTranscript(data);
    return true;
}

void Authenticator::setSessionKeyReady()
{
    key_ready_ = true;
    emit sig_keyChanged();
}

bool Authenticator::setPeerVersion(const proto::peer::Version& version)
{
    if (version.major() > kMaxVersionPart || version.minor() > kMaxVersionPart ||
        version.patch() > kMaxVersionPart)
    {
        LOG(ERROR) << log_ << "Invalid peer version:" << version.major() << version.minor()
                   << version.patch();
        return false;
    }

    const QVersionNumber peer_version = parse(version);
    if (peer_version.majorVersion() == 0 && peer_version.minorVersion() == 0 &&
        peer_version.microVersion() == 0)
    {
        LOG(ERROR) << log_ << "Empty peer version";
        return false;
    }

    LOG(TRACE) << log_ << "Version changed from" << peer_version_ << "to" << peer_version;
    peer_version_ = peer_version;
    return true;
}

bool Authenticator::setPeerOsName(std::string_view value)
{
    if (!isValidPeerName(value))
    {
        LOG(ERROR) << log_ << "Invalid peer OS name (size:" << value.size() << ")";
        return false;
    }
    peer_os_name_ = value;
    return true;
}

bool Authenticator::setPeerComputerName(std::string_view value)
{
    if (!isValidPeerName(value))
    {
        LOG(ERROR) << log_ << "Invalid peer computer name (size:" << value.size() << ")";
        return false;
    }
    peer_computer_name_ = value;
    return true;
}

bool Authenticator::setPeerArch(std::string_view value)
{
    if (!isValidPeerArch(value))
    {
        LOG(ERROR) << log_ << "Invalid peer architecture (size:" << value.size() << ")";
        return false;
    }
    peer_arch_ = value;
    return true;
}

bool Authenticator::setPeerDisplayName(std::string_view value)
{
    if (value.size() > kMaxPeerNameSize || !isPrintableUtf8(value))
    {
        LOG(ERROR) << log_ << "Invalid peer display name (size:" << value.size() << ")";
        return false;
    }
    peer_display_name_ = value;
    return true;
}

void Authenticator::abandon(const Location& location)
{
    if (state_ == State::PENDING)
        finish(location, abandonedError());
}

void Authenticator::onTimeout()
{
    abandon(FROM_HERE);
}

} // namespace base
