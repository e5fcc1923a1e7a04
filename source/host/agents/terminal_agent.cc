#include "host/agents/terminal_agent.h"

#include <QCoreApplication>

#include <algorithm>

#include "base/ipc/ipc_channel.h"
#include "base/logging/logging.h"
#include "base/strings/serialization.h"
#include "host/agents/terminal_output_compressor.h"
#include "host/agents/terminal_process.h"
#include "host/system/peer_executable.h"
#include "proto/terminal.pb.h"

namespace host {

namespace {

constexpr int kDefaultColumns = 80;
constexpr int kDefaultRows = 24;
constexpr int kMaxDimension = 2000;
// The fastest level: its small tables stay in the cache between the reads of the pty, where level
// 3's are evicted and cost the agent twice the time of the whole relay (the console decodes every
// level alike).
constexpr int kCompressionLevel = 1;

// Values of 2^31 and above count as negative, like every other value below 1.
int clampDimension(uint32_t value)
{
    return std::clamp(static_cast<int32_t>(value), 1, kMaxDimension);
}

} // namespace

TerminalAgent::TerminalAgent(QObject* parent)
    : QObject(parent),
      compressor_(std::make_unique<TerminalOutputCompressor>(
          kCompressionLevel, [this](const std::string& piece) { onCompressedOutput(piece); }))
{
    LOG(INFO) << "Ctor";
}

TerminalAgent::~TerminalAgent()
{
    LOG(INFO) << "Dtor";
}

void TerminalAgent::start(const QString& channel_id)
{
    LOG(INFO) << "Starting (channel_id:" << channel_id << ")";

    ipc_channel_ = new base::IpcChannel(this);
    connect(ipc_channel_, &base::IpcChannel::sig_connected, this, &TerminalAgent::onIpcConnected);
    connect(ipc_channel_, &base::IpcChannel::sig_disconnected, this, &TerminalAgent::onIpcDisconnected);
    connect(ipc_channel_, &base::IpcChannel::sig_errorOccurred, this, &TerminalAgent::onIpcErrorOccurred);
    connect(ipc_channel_, &base::IpcChannel::sig_messageReceived, this, &TerminalAgent::onIpcMessageReceived);
    ipc_channel_->connectTo(channel_id);
}

void TerminalAgent::onIpcConnected()
{
    // Whoever else serves a socket of this name gets neither the user's files nor a shell.
    if (!isParentServiceAtOtherEnd(*ipc_channel_))
    {
        ipc_channel_->disconnect(this);
        ipc_channel_->disconnectFrom();
        quit(1);
        return;
    }
    terminal_process_ = TerminalProcess::create(this);
    connect(terminal_process_, &TerminalProcess::sig_output, this, &TerminalAgent::onPtyOutput);
    connect(terminal_process_, &TerminalProcess::sig_finished, this, &TerminalAgent::onPtyFinished);
    watchPressure();
    // The shell starts with the first message, which may carry the console's window size.
    ipc_channel_->setPaused(false);
}

void TerminalAgent::onIpcDisconnected()
{
    LOG(INFO) << "IPC connection is terminated";
    quit(0);
}

void TerminalAgent::onIpcErrorOccurred()
{
    LOG(INFO) << "Unable to connect to IPC server";
    quit(0);
}

void TerminalAgent::onIpcMessageReceived(uint32_t /* id */, const QByteArray& buffer, bool /* reliable */)
{
    if (!terminal_process_ || quitting_)
        return;

    proto::terminal::ClientToHost message;
    if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << "Unable to parse message";
        return;
    }

    if (!started_)
    {
        int columns = kDefaultColumns;
        int rows = kDefaultRows;
        if (message.has_resize())
        {
            columns = clampDimension(message.resize().columns());
            rows = clampDimension(message.resize().rows());
        }
        if (!terminal_process_->start(columns, rows))
        {
            LOG(ERROR) << "Unable to start terminal process";
            quit(1);
            return;
        }
        started_ = true;
    }
    else if (message.has_resize())
    {
        terminal_process_->resize(clampDimension(message.resize().columns()),
                                  clampDimension(message.resize().rows()));
    }

    if (message.has_data())
    {
        const std::string& data = message.data().data();
        terminal_process_->writeInput(QByteArray(data.data(), static_cast<qsizetype>(data.size())));
        input_pressure_->onQueued();
    }
}

void TerminalAgent::onPtyOutput(const QByteArray& data)
{
    if (!ipc_channel_ || quitting_)
        return;
    compressor_->compress(data);
    output_pressure_->onQueued();
}

void TerminalAgent::onCompressedOutput(const std::string& compressed)
{
    if (!ipc_channel_ || quitting_)
        return;
    if (compressed.empty())
    {
        // The console's decompressor would be out of step with every later message: end the
        // session rather than send output it cannot read.
        LOG(ERROR) << "Unable to compress terminal output, ending the session";
        quit(1);
        return;
    }

    proto::terminal::HostToClient message;
    message.mutable_data()->set_data(compressed);
    ipc_channel_->send(0, base::serialize(message), true, false);
    output_pressure_->onQueued();
}

void TerminalAgent::onPtyFinished()
{
    LOG(INFO) << "Terminal process finished";
    shell_finished_ = true;
    quitOnceOutputIsOut();
}

// What the shell printed last is still on its way: through the compressor, then the channel's
// queue, which the end of the process would drop.
void TerminalAgent::quitOnceOutputIsOut()
{
    if (shell_finished_ && !quitting_ && compressor_->pendingBytes() == 0 &&
        ipc_channel_->pendingBytes() == 0)
        quit(0);
}

void TerminalAgent::watchPressure()
{
    output_pressure_.emplace([this]() { return ipc_channel_->pendingBytes() + compressor_->pendingBytes(); },
                             [this](bool hold) { terminal_process_->setOutputPaused(hold); });
    input_pressure_.emplace([this]() { return terminal_process_->pendingInputBytes(); },
                            [this](bool hold) { ipc_channel_->setPaused(hold); });
    connect(ipc_channel_, &base::IpcChannel::sig_bytesWritten, this, [this]() {
        output_pressure_->onWritten();
        quitOnceOutputIsOut();
    });
    connect(terminal_process_, &TerminalProcess::sig_inputWritten, this,
            [this]() { input_pressure_->onWritten(); });
}

void TerminalAgent::quit(int exit_code)
{
    quitting_ = true;
    QCoreApplication::exit(exit_code);
}

} // namespace host
