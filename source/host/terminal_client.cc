#include "host/terminal_client.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <grp.h>
#include <openssl/crypto.h>
#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/logging.h"
#include "base/process_util.h"
#include "base/serialization.h"
#include "base/system_error.h"
#include "host/peer_executable.h"

extern char** environ;

namespace host {

namespace {

constexpr char kAgentPath[] = "PATH=/usr/local/bin:/usr/bin:/bin";

QString g_agent_executable_for_testing;

QString agentExecutable()
{
    return g_agent_executable_for_testing.isEmpty() ? QCoreApplication::applicationFilePath()
                                                    : g_agent_executable_for_testing;
}

struct ConversationData
{
    const char* user_name;
    const char* password;
};

// Only a hidden prompt is one for the password; a visible one asks for the account name, and
// answering it with the password would echo the password or leave it in a log.
int pamConversation(int count, const pam_message** messages, pam_response** responses, void* appdata)
{
    if (count <= 0 || !appdata)
        return PAM_CONV_ERR;
    const ConversationData* data = static_cast<const ConversationData*>(appdata);

    pam_response* replies =
        static_cast<pam_response*>(calloc(static_cast<size_t>(count), sizeof(pam_response)));
    if (!replies)
        return PAM_BUF_ERR;

    for (int i = 0; i < count; ++i)
    {
        const char* answer = nullptr;
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF)
            answer = data->password;
        else if (messages[i]->msg_style == PAM_PROMPT_ECHO_ON)
            answer = data->user_name;
        else
            continue;

        replies[i].resp = strdup(answer);
        if (!replies[i].resp)
        {
            for (int j = 0; j < i; ++j)
            {
                if (replies[j].resp)
                {
                    OPENSSL_cleanse(replies[j].resp, strlen(replies[j].resp));
                    free(replies[j].resp);
                }
            }
            free(replies);
            return PAM_BUF_ERR;
        }
    }

    *responses = replies;
    return PAM_SUCCESS;
}

// libpam would sleep inside pam_authenticate and block every session of the worker thread; the
// client waits after a failure on its own instead.
void noPamDelay(int /* status */, unsigned int /* delay_us */, void* /* appdata */) {}

bool pamAuthenticate(const QByteArray& user_name, const base::SecureByteArray& password)
{
    // constData() of a non-empty array ends with a NUL; an empty one is "".
    const ConversationData data = { user_name.constData(), password.isEmpty() ? "" : password.constData() };
    const pam_conv conversation = { pamConversation, const_cast<ConversationData*>(&data) };

    pam_handle_t* handle = nullptr;
    int result = pam_start(TerminalClient::kPamServiceName, user_name.constData(), &conversation, &handle);
    if (result != PAM_SUCCESS)
    {
        LOG(ERROR) << "pam_start failed:" << pam_strerror(handle, result);
        return false;
    }

    pam_set_item(handle, PAM_FAIL_DELAY, reinterpret_cast<const void*>(&noPamDelay));

    result = pam_authenticate(handle, 0);
    if (result == PAM_SUCCESS)
        result = pam_acct_mgmt(handle, 0);
    if (result != PAM_SUCCESS)
    {
        LOG(WARNING) << "PAM authentication failed:" << pam_strerror(handle, result);
        pam_end(handle, result);
        return false;
    }

    pam_end(handle, PAM_SUCCESS);
    return true;
}

std::vector<gid_t> groupsOf(const char* user_name, gid_t gid)
{
    int count = 32;
    std::vector<gid_t> groups;
    for (;;)
    {
        groups.resize(static_cast<size_t>(count));
        const int capacity = count;
        if (getgrouplist(user_name, gid, groups.data(), &count) >= 0)
        {
            groups.resize(static_cast<size_t>(count));
            return groups;
        }
        if (count <= capacity)
            count = capacity * 2;
    }
}

// The agent gets only what it needs of the service's environment: the service's may hold
// settings of root's that the account must not see.
std::vector<std::string> agentEnvironment(const std::string& home, const std::string& user_name,
                                          const std::string& channel_id)
{
    std::vector<std::string> environment = { kAgentPath, "HOME=" + home, "USER=" + user_name,
                                             "LOGNAME=" + user_name, "TELVO_IPC_CHANNEL_ID=" + channel_id };
    for (char** entry = environ; entry && *entry; ++entry)
    {
        if (strncmp(*entry, "TELVO_LOG_", 10) == 0 || strncmp(*entry, "LANG=", 5) == 0)
            environment.emplace_back(*entry);
    }
    return environment;
}

bool launchAgentAsUser(const QString& user_name, const QString& channel_id)
{
    const QByteArray executable = QFile::encodeName(agentExecutable());
    const QByteArray user = user_name.toUtf8();

    const passwd* entry = getpwnam(user.constData());
    if (!entry)
    {
        LOG(ERROR) << "Unknown user:" << user_name;
        return false;
    }
    const uid_t uid = entry->pw_uid;
    const gid_t gid = entry->pw_gid;
    const std::string home = entry->pw_dir && entry->pw_dir[0] ? entry->pw_dir : "/";

    // Nothing is looked up or allocated after the fork: another thread may hold a lock the child
    // would wait on for ever.
    const std::vector<gid_t> groups = groupsOf(user.constData(), gid);
    const std::vector<std::string> environment =
        agentEnvironment(home, user.toStdString(), channel_id.toStdString());
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    char agent_flag[] = "--agent";
    char agent_type[] = "terminal";
    char* const argv[] = { const_cast<char*>(executable.constData()), agent_flag, agent_type, nullptr };

    const pid_t pid = fork();
    if (pid < 0)
    {
        LOG(ERROR) << "fork failed:" << base::SystemError::last().toString();
        return false;
    }
    if (pid == 0)
    {
        if (setsid() < 0 || setgroups(groups.size(), groups.data()) != 0 || setgid(gid) != 0 ||
            setuid(uid) != 0)
            _exit(127);
        if (chdir(home.c_str()) != 0 && chdir("/") != 0)
            _exit(127);
        // Sockets, the database and the service's other files stay with the service.
        close_range(3, ~0U, 0);
        execve(executable.constData(), argv, envp.data());
        _exit(127);
    }
    return true;
}

} // namespace

TerminalClient::TerminalClient(base::TcpChannel* tcp_channel, QObject* parent) : Client(tcp_channel, parent)
{
    LOG(INFO) << log_ << "Ctor";
}

TerminalClient::~TerminalClient()
{
    LOG(INFO) << log_ << "Dtor";
    pending_.clear();
    if (ipc_channel_)
        ipc_channel_->deleteLater();
    if (ipc_server_)
        ipc_server_->deleteLater();
}

// static
void TerminalClient::setAgentExecutableForTesting(const QString& path)
{
    g_agent_executable_for_testing = path;
}

void TerminalClient::onStart()
{
    emit sig_started();
}

void TerminalClient::onMessage(uint8_t /* channel_id */, const QByteArray& buffer)
{
    if (isFinished())
        return;
    if (launched_)
        onConsoleMessageAfterLaunch(buffer);
    else
        onConsoleMessageBeforeLaunch(buffer);
}

void TerminalClient::onTimer(TimePoint now)
{
    Client::onTimer(now);

    if (agent_deadline_ != TimePoint() && now >= agent_deadline_)
    {
        LOG(ERROR) << log_ << "Timeout at the start of the agent process";
        onError(FROM_HERE);
    }
}

// static
TerminalClient::Credentials TerminalClient::takeCredentials(proto::terminal::ClientToHost* message)
{
    Credentials credentials;
    std::string* password = message->mutable_credentials()->mutable_password();
    credentials.user_name = QString::fromStdString(message->credentials().user_name());
    credentials.password =
        base::SecureByteArray(QByteArray(password->data(), static_cast<qsizetype>(password->size())));
    OPENSSL_cleanse(password->data(), password->size());
    message->clear_credentials();
    return credentials;
}

void TerminalClient::onConsoleMessageBeforeLaunch(const QByteArray& buffer)
{
    proto::terminal::ClientToHost message;
    if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << log_ << "Unable to parse message";
        return;
    }
    // What comes before the credentials has no terminal to go to yet.
    if (!message.has_credentials())
        return;

    Credentials credentials = takeCredentials(&message);
    if (failure_delay_running_)
    {
        if (failed_attempts_ + static_cast<int>(held_credentials_.size()) < kMaxFailedAttempts)
            held_credentials_.push_back(std::move(credentials));
        return;
    }
    tryCredentials(credentials);
}

void TerminalClient::onConsoleMessageAfterLaunch(const QByteArray& buffer)
{
    // The agent never sees a password: credentials sent again are taken out before the message goes on.
    QByteArray forwarded = buffer;
    proto::terminal::ClientToHost message;
    if (message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())) &&
        message.has_credentials())
    {
        takeCredentials(&message);
        if (message.ByteSizeLong() == 0)
            return;
        forwarded = base::serialize(message);
    }

    if (ipc_channel_)
        sendToAgent(forwarded);
    else
        pending_.append(forwarded);
}

void TerminalClient::tryCredentials(const Credentials& credentials)
{
    if (launchAgent(credentials.user_name, credentials.password, base::IpcServer::createUniqueId()))
    {
        launched_ = true;
        held_credentials_.clear();
        LOG(INFO) << log_ << "Wait for starting agent process";
        agent_deadline_ = std::chrono::steady_clock::now() + kAgentConnectTimeout;
        return;
    }

    ++failed_attempts_;
    LOG(WARNING) << log_ << "Authentication failed (attempt" << failed_attempts_ << "of" << kMaxFailedAttempts
                 << ")";
    if (ipc_server_)
    {
        ipc_server_->deleteLater();
        ipc_server_.clear();
    }

    failure_delay_running_ = true;
    QTimer::singleShot(kFailedAttemptDelay, this, &TerminalClient::onFailedAttemptDelayEnded);
}

void TerminalClient::onFailedAttemptDelayEnded()
{
    failure_delay_running_ = false;
    if (isFinished())
        return;

    sendResult(proto::terminal::Result::CODE_ACCESS_DENIED);
    if (failed_attempts_ >= kMaxFailedAttempts)
    {
        LOG(WARNING) << log_ << "Maximum authentication attempts reached, closing session";
        held_credentials_.clear();
        onError(FROM_HERE);
        return;
    }

    if (!held_credentials_.empty())
    {
        const Credentials credentials = std::move(held_credentials_.front());
        held_credentials_.pop_front();
        tryCredentials(credentials);
    }
}

bool TerminalClient::launchAgent(const QString& user_name, const base::SecureByteArray& password,
                                 const QString& channel_id)
{
    if (user_name.isEmpty())
    {
        LOG(ERROR) << log_ << "Empty user name";
        return false;
    }
    if (!pamAuthenticate(user_name.toUtf8(), password))
        return false;
    if (!startIpcServer(channel_id, QString()))
    {
        LOG(ERROR) << log_ << "Unable to start IPC server";
        return false;
    }
    LOG(INFO) << log_ << "Starting terminal agent process for user:" << user_name;
    if (!launchAgentAsUser(user_name, channel_id))
    {
        LOG(ERROR) << log_ << "Unable to launch agent process";
        return false;
    }
    return true;
}

bool TerminalClient::startIpcServer(const QString& channel_id, const QString& user_name)
{
    LOG(INFO) << log_ << "Starting IPC server for terminal session";

    ipc_server_ = new base::IpcServer(this);
    connect(ipc_server_, &base::IpcServer::sig_newConnection, this, &TerminalClient::onIpcNewConnection);
    connect(ipc_server_, &base::IpcServer::sig_errorOccurred, this, &TerminalClient::onIpcErrorOccurred);

    const base::IpcServer::AccessMode mode = user_name.isEmpty()
                                                 ? base::IpcServer::AccessMode::INTERACTIVE_USER
                                                 : base::IpcServer::AccessMode::SPECIFIC_USER;
    if (!ipc_server_->start(channel_id, mode, user_name))
    {
        LOG(ERROR) << log_ << "Failed to start IPC server:" << channel_id;
        return false;
    }
    LOG(INFO) << log_ << "IPC server is started";
    return true;
}

void TerminalClient::onIpcNewConnection()
{
    LOG(INFO) << log_ << "IPC channel for terminal session is connected";

    if (!ipc_server_)
    {
        LOG(ERROR) << log_ << "No IPC server instance!";
        onError(FROM_HERE);
        return;
    }
    if (!ipc_server_->hasPendingConnections())
    {
        LOG(ERROR) << log_ << "No pending connections in IPC server";
        onError(FROM_HERE);
        return;
    }

    ipc_channel_ = ipc_server_->nextPendingConnection();
    ipc_channel_->setParent(this);

    const base::ProcessUtil::ProcessId peer = ipc_channel_->peerProcessId();
    const PeerExecutable executable = PeerExecutable::of(peer, agentExecutable());
    bool trusted = true;
    if (!executable.isOwn())
    {
        LOG(ERROR) << log_ << "IPC client has unexpected executable (pid:" << peer
                   << "path:" << executable.peer_path << "expected:" << executable.own_path << ")";
        trusted = false;
    }
    else if (base::ProcessUtil::parentProcessId(peer) != base::ProcessUtil::currentProcessId())
    {
        LOG(ERROR) << log_ << "IPC client is not our child (pid:" << peer << ")";
        trusted = false;
    }
    if (!trusted)
    {
        ipc_channel_->deleteLater();
        ipc_channel_.clear();
        onError(FROM_HERE);
        return;
    }

    ipc_server_->disconnect(this);
    ipc_server_->deleteLater();
    ipc_server_.clear();

    connect(ipc_channel_, &base::IpcChannel::sig_disconnected, this, &TerminalClient::onIpcDisconnected);
    connect(ipc_channel_, &base::IpcChannel::sig_messageReceived, this,
            &TerminalClient::onIpcMessageReceived);
    agent_deadline_ = TimePoint();
    ipc_channel_->setPaused(false);

    sendResult(proto::terminal::Result::CODE_SUCCESS);
    for (const QByteArray& message : std::as_const(pending_))
        sendToAgent(message);
    pending_.clear();

    LOG(INFO) << log_ << "Terminal agent is connected";
}

void TerminalClient::onIpcMessageReceived(uint32_t /* id */, const QByteArray& data, bool /* reliable */)
{
    send(0, data, true);
}

void TerminalClient::onIpcDisconnected()
{
    onError(FROM_HERE);
}

void TerminalClient::onIpcErrorOccurred()
{
    onError(FROM_HERE);
}

void TerminalClient::sendToAgent(const QByteArray& message)
{
    ipc_channel_->send(0, message, true, false);
}

void TerminalClient::sendResult(proto::terminal::Result_Code code)
{
    proto::terminal::HostToClient message;
    message.mutable_result()->set_code(code);
    send(0, base::serialize(message), true);
}

void TerminalClient::onError(const base::Location& location)
{
    if (isFinished())
        return;

    LOG(ERROR) << log_ << "Error occurred (" << location << ")";
    agent_deadline_ = TimePoint();
    if (ipc_server_)
        ipc_server_->disconnect(this);
    if (ipc_channel_)
        ipc_channel_->disconnect(this);
    finish();
}

} // namespace host
