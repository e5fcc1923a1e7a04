#include "base/net/tcp_channel_test_support.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <sys/socket.h>

#include "base/crypto/generic_hash.h"
#include "base/crypto/secure_byte_array.h"
#include "base/net/tcp_channel_legacy.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/scripted_authenticator_test_support.h"
#include "base/threading/asio_event_dispatcher.h"
#include "testing/core_application.h"

namespace base {

namespace {

constexpr std::chrono::seconds kTimeout { 30 };

} // namespace

bool runUntil(const std::function<bool()>& done)
{
    return ::test::processEventsUntil(done, kTimeout);
}

void runFor(std::chrono::milliseconds duration)
{
    ::test::processEventsUntil([] { return false; }, duration);
}

ChannelLog::ChannelLog(TcpChannel* channel)
{
    QObject::connect(channel, &TcpChannel::sig_messageReceived, channel,
                     [this](quint8 channel_id, const QByteArray& buffer) {
                         messages.append({ channel_id, buffer });
                     });
    QObject::connect(channel, &TcpChannel::sig_errorOccurred, channel,
                     [this](TcpChannel::ErrorCode error_code) { errors.append(error_code); });
    QObject::connect(channel, &TcpChannel::sig_authenticated, channel, [this] { ++authenticated; });
    QObject::connect(channel, &TcpChannel::sig_connected, channel, [this] { ++connected; });
}

LoopbackListener::LoopbackListener()
    : acceptor_(AsioEventDispatcher::ioContext(),
                asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0))
{
}

uint16_t LoopbackListener::port() const
{
    return acceptor_.local_endpoint().port();
}

asio::ip::tcp::socket LoopbackListener::accept()
{
    return acceptor_.accept();
}

RawPeer::RawPeer(Framing framing)
    : framing_(framing),
      socket_(io_context_),
      work_(std::make_unique<asio::executor_work_guard<asio::io_context::executor_type>>(
          io_context_.get_executor()))
{
    thread_ = std::thread([this] { io_context_.run(); });
}

RawPeer::~RawPeer()
{
    // Unblocks a read that waits for bytes the channel will never send.
    if (socket_.is_open())
        ::shutdown(socket_.native_handle(), SHUT_RDWR);
    work_.reset();
    thread_.join();
}

template <typename R> R RawPeer::call(std::function<R()> task)
{
    std::packaged_task<R()> packaged(std::move(task));
    std::future<R> result = packaged.get_future();
    asio::post(io_context_, [&packaged] { packaged(); });

    if (!runUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
    {
        // The peer is stuck in a blocking call: end it, then wait for the task to return.
        ::shutdown(socket_.native_handle(), SHUT_RDWR);
    }
    return result.get();
}

void RawPeer::connectTo(uint16_t port)
{
    call<bool>([this, port] {
        std::error_code error;
        socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port), error);
        return !error;
    });
}

void RawPeer::setReceiveBufferSize(int size)
{
    socket_.set_option(asio::socket_base::receive_buffer_size(size));
}

bool RawPeer::handshake(const std::string& name)
{
    return call<bool>([this, name] { return doHandshake(name); });
}

bool RawPeer::writeBytes(const QByteArray& bytes)
{
    return call<bool>([this, bytes] {
        std::error_code error;
        asio::write(socket_, asio::buffer(bytes.constData(), static_cast<size_t>(bytes.size())), error);
        return !error;
    });
}

void RawPeer::writeBytesInBackground(const QByteArray& bytes)
{
    asio::post(io_context_, [this, bytes] {
        std::error_code error;
        asio::write(socket_, asio::buffer(bytes.constData(), static_cast<size_t>(bytes.size())), error);
    });
}

RawPeer::Frame RawPeer::readFrame()
{
    return call<Frame>([this] { return doReadFrame(); });
}

void RawPeer::close()
{
    call<bool>([this] {
        std::error_code ignored;
        socket_.close(ignored);
        return true;
    });
}

bool RawPeer::waitForClose()
{
    return call<bool>([this] {
        char byte;
        std::error_code error;
        while (!error)
            asio::read(socket_, asio::buffer(&byte, 1), error);
        return error == asio::error::eof || error == asio::error::connection_reset;
    });
}

void RawPeer::switchKeys()
{
    const QByteArray digest = GenericHash::hash(GenericHash::SHA256, transcript_);
    const SecureByteArray send_key(
        GenericHash::hash(GenericHash::SHA256, digest + ScriptedAuthenticator::kClientToServerLabel));
    const SecureByteArray receive_key(
        GenericHash::hash(GenericHash::SHA256, digest + ScriptedAuthenticator::kServerToClientLabel));

    // The NG channel always ratchets; the legacy channel never does.
    const bool ratchet = framing_ == Framing::NG;
    encryptor_ = StreamEncryptor::createForAes256Gcm(send_key, ScriptedAuthenticator::clientIv(), ratchet);
    decryptor_ = StreamDecryptor::createForAes256Gcm(receive_key, ScriptedAuthenticator::serverIv(), ratchet);
}

bool RawPeer::doHandshake(const std::string& name)
{
    auto write = [this](const QByteArray& frame) {
        std::error_code error;
        asio::write(socket_, asio::buffer(frame.constData(), static_cast<size_t>(frame.size())), error);
        return !error;
    };

    const QByteArray hello(ScriptedAuthenticator::kClientHello);
    transcript_ = hello;
    if (!write(makeFrame(TcpChannelNG::AUTHENTICATION, 0, hello, false)))
        return false;

    Frame server_hello = doReadFrame();
    if (!server_hello.ok || server_hello.payload != ScriptedAuthenticator::kServerHello)
        return false;
    transcript_ += server_hello.payload;
    switchKeys();

    const QByteArray identify = ScriptedAuthenticator::kIdentifyPrefix + QByteArray::fromStdString(name);
    if (!write(makeFrame(TcpChannelNG::AUTHENTICATION, 0, identify)))
        return false;
    transcript_ += identify;
    switchKeys();

    Frame challenge = doReadFrame();
    if (!challenge.ok || challenge.payload != ScriptedAuthenticator::kChallenge)
        return false;

    if (!write(makeFrame(TcpChannelNG::AUTHENTICATION, 0, QByteArray(ScriptedAuthenticator::kResponse))))
        return false;

    channel_ids_ = true;
    return true;
}

QByteArray RawPeer::makeFrame(uint8_t type, uint8_t param, const QByteArray& payload, bool seal)
{
    const qsizetype body_size = seal ? StreamEncryptor::encryptedDataSize(payload.size()) : payload.size();

    if (framing_ == Framing::LEGACY)
    {
        TcpChannelLegacy::VariableSizeWriter writer;
        const size_t prefix_size = writer.variableSize(static_cast<size_t>(body_size));
        QByteArray frame(reinterpret_cast<const char*>(writer.data()), static_cast<qsizetype>(prefix_size));
        QByteArray body(body_size, 0);
        if (seal)
            encryptor_->encrypt(payload.constData(), payload.size(), body.data());
        else
            body = payload;
        return frame + body;
    }

    TcpChannelNG::FrameHeader header;
    header.type = type;
    header.param = param;
    header.length = static_cast<uint32_t>(body_size);

    QByteArray frame(static_cast<qsizetype>(TcpChannelNG::FrameHeader::kSize) + body_size, 0);
    uint8_t* out = reinterpret_cast<uint8_t*>(frame.data());
    header.write(out);
    if (seal)
    {
        encryptor_->encrypt(payload.constData(), payload.size(), out, TcpChannelNG::FrameHeader::kSize,
                            out + TcpChannelNG::FrameHeader::kSize);
    }
    else
    {
        memcpy(out + TcpChannelNG::FrameHeader::kSize, payload.constData(),
               static_cast<size_t>(payload.size()));
    }
    return frame;
}

QByteArray RawPeer::makeLegacyUserFrame(uint8_t channel_id, const QByteArray& payload)
{
    QByteArray body(StreamEncryptor::encryptedDataSize(payload.size()), 0);
    encryptor_->encrypt(payload.constData(), payload.size(), body.data());
    body.prepend(QByteArray(1, static_cast<char>(channel_id)) + QByteArray(1, 0));

    TcpChannelLegacy::VariableSizeWriter writer;
    const size_t prefix_size = writer.variableSize(static_cast<size_t>(body.size()));
    return QByteArray(reinterpret_cast<const char*>(writer.data()), static_cast<qsizetype>(prefix_size)) +
           body;
}

QByteArray RawPeer::makeLegacyServiceFrame(uint8_t flags, const QByteArray& payload)
{
    TcpChannelLegacy::ServiceHeader header;
    header.type = TcpChannelLegacy::kServiceKeepAlive;
    header.param = flags;
    header.length = static_cast<uint32_t>(payload.size());

    QByteArray frame(static_cast<qsizetype>(1 + TcpChannelLegacy::ServiceHeader::kSize), 0);
    header.write(reinterpret_cast<uint8_t*>(frame.data()) + 1);
    return frame + payload;
}

bool RawPeer::readExactly(void* data, size_t size)
{
    std::error_code error;
    asio::read(socket_, asio::buffer(data, size), error);
    return !error;
}

bool RawPeer::openInto(const uint8_t* aad, size_t aad_size, const QByteArray& body, QByteArray* out)
{
    if (body.size() < 16)
        return false;
    out->resize(StreamDecryptor::decryptedDataSize(body.size()));
    return decryptor_->decrypt(body.constData(), body.size(), aad, static_cast<qint64>(aad_size),
                               out->data());
}

RawPeer::Frame RawPeer::doReadFrame()
{
    Frame frame;

    if (framing_ == Framing::NG)
    {
        uint8_t header_bytes[TcpChannelNG::FrameHeader::kSize];
        if (!readExactly(header_bytes, sizeof(header_bytes)))
            return frame;
        const TcpChannelNG::FrameHeader header = TcpChannelNG::FrameHeader::read(header_bytes);

        QByteArray body(static_cast<qsizetype>(header.length), 0);
        if (!readExactly(body.data(), static_cast<size_t>(body.size())))
            return frame;

        frame.type = header.type;
        frame.param = header.param;
        if (!decryptor_)
        {
            frame.payload = body;
            frame.ok = true;
            return frame;
        }
        frame.ok = openInto(header_bytes, sizeof(header_bytes), body, &frame.payload);
        return frame;
    }

    TcpChannelLegacy::VariableSizeReader reader;
    std::optional<uint32_t> size;
    do
    {
        if (!readExactly(reader.buffer(), 1))
            return frame;
        size = reader.messageSize();
    } while (!size);

    if (*size == 0)
    {
        uint8_t header_bytes[TcpChannelLegacy::ServiceHeader::kSize];
        if (!readExactly(header_bytes, sizeof(header_bytes)))
            return frame;
        const TcpChannelLegacy::ServiceHeader header = TcpChannelLegacy::ServiceHeader::read(header_bytes);
        frame.type = header.type;
        frame.param = header.param;
        frame.payload.resize(static_cast<qsizetype>(header.length));
        frame.ok = readExactly(frame.payload.data(), header.length);
        return frame;
    }

    QByteArray body(static_cast<qsizetype>(*size), 0);
    if (!readExactly(body.data(), *size))
        return frame;

    if (channel_ids_)
    {
        frame.param = static_cast<uint8_t>(body[0]);
        body.remove(0, 2);
    }
    if (!decryptor_)
    {
        frame.payload = body;
        frame.ok = true;
        return frame;
    }
    frame.ok = openInto(nullptr, 0, body, &frame.payload);
    return frame;
}

ChannelPair::ChannelPair(RawPeer::Framing framing, ScriptedAuthenticator* client_authenticator)
    : framing_(framing),
      client_authenticator_(client_authenticator
                                ? client_authenticator
                                : new ScriptedAuthenticator(ScriptedAuthenticator::Role::CLIENT))
{
}

ChannelPair::~ChannelPair() = default;

void ChannelPair::begin()
{
    ScriptedAuthenticator* client_authenticator = client_authenticator_;
    auto server_authenticator = new ScriptedAuthenticator(ScriptedAuthenticator::Role::SERVER);

    if (framing_ == RawPeer::Framing::NG)
    {
        client_ = std::make_unique<TcpChannelNG>(client_authenticator, nullptr);
        client_log_ = std::make_unique<ChannelLog>(client_.get());
        client_->connectTo("127.0.0.1", listener_.port(), std::chrono::seconds(20));
        server_ = std::make_unique<TcpChannelNG>(TcpChannel::Type::DIRECT, listener_.accept(),
                                                 server_authenticator, nullptr);
    }
    else
    {
        asio::ip::tcp::socket socket(AsioEventDispatcher::ioContext());
        socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), listener_.port()));
        client_ = std::make_unique<TcpChannelLegacy>(TcpChannel::Type::RELAY, std::move(socket),
                                                     client_authenticator, nullptr);
        client_log_ = std::make_unique<ChannelLog>(client_.get());
        server_ = std::make_unique<TcpChannelLegacy>(TcpChannel::Type::RELAY, listener_.accept(),
                                                     server_authenticator, nullptr);
        client_->doAuthentication();
    }

    server_log_ = std::make_unique<ChannelLog>(server_.get());
    server_->doAuthentication();
}

bool ChannelPair::start()
{
    begin();
    if (!runUntil([this] { return client_log_->authenticated && server_log_->authenticated; }))
        return false;

    client_->setPaused(false);
    server_->setPaused(false);
    return client_log_->errors.isEmpty() && server_log_->errors.isEmpty();
}

ChannelUnderTest::ChannelUnderTest(RawPeer::Framing framing, ScriptedAuthenticator* authenticator)
    : peer_(framing), start_(std::chrono::steady_clock::now()), now_(start_)
{
    if (!authenticator)
        authenticator = new ScriptedAuthenticator(ScriptedAuthenticator::Role::SERVER);

    peer_.connectTo(listener_.port());
    if (framing == RawPeer::Framing::NG)
    {
        channel_ = std::make_unique<TcpChannelNG>(TcpChannel::Type::DIRECT, listener_.accept(), authenticator,
                                                  nullptr);
    }
    else
    {
        channel_ = std::make_unique<TcpChannelLegacy>(TcpChannel::Type::RELAY, listener_.accept(),
                                                      authenticator, nullptr);
    }
    channel_->setClockForTesting([this] { return now_; });
    log_ = std::make_unique<ChannelLog>(channel_.get());
    channel_->doAuthentication();
}

ChannelUnderTest::~ChannelUnderTest() = default;

bool ChannelUnderTest::authenticate()
{
    if (!peer_.handshake() || !runUntil([this] { return log_->authenticated == 1; }))
        return false;
    channel_->setPaused(false);
    return log_->errors.isEmpty();
}

TcpChannel::TimePoint ChannelUnderTest::setTime(std::chrono::seconds offset)
{
    now_ = start_ + offset;
    return now_;
}

void ChannelUnderTest::tickAt(std::chrono::seconds offset)
{
    channel_->tick(setTime(offset));
}

bool ChannelUnderTest::failsOnceWith(TcpChannel::ErrorCode code)
{
    runUntil([this] { return !log_->errors.isEmpty(); });
    // Completions still queued must not report a second error.
    runFor(std::chrono::milliseconds(100));
    return log_->errors == QList<TcpChannel::ErrorCode> { code };
}

} // namespace base
