#include "host/sessions/terminal_client.h"

#include <QTimer>

#include <openssl/crypto.h>
#include <pwd.h>
#include <security/pam_appl.h>
#include <shadow.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/ipc/ipc_channel.h"
#include "base/logging/logging.h"
#include "base/strings/serialization.h"
#include "host/service/agent_process_launcher.h"
#include "host/sessions/agent_relay_pressure.h"

namespace host {

namespace {

// The system's account functions end a name at its first NUL ("alice<NUL>x" would log in as alice),
// and no account name holds a line break or another control character.
bool isAcceptableUserName(const QString& user_name)
{
    return std::none_of(user_name.cbegin(), user_name.cend(),
                        [](QChar character) { return character.category() == QChar::Other_Control; });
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

// An account whose local hash is blank opens without a password, whatever is typed. Accounts that
// only another source knows (LDAP, SSSD) are left to PAM.
bool hasBlankPasswordHash(const QByteArray& user_name)
{
    if (const spwd* shadow = getspnam(user_name.constData()))
        return !shadow->sp_pwdp || shadow->sp_pwdp[0] == '\0';
    const passwd* account = getpwnam(user_name.constData());
    return account && (!account->pw_passwd || account->pw_passwd[0] == '\0');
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

    // Debian's pam_unix takes an account with a blank hash ("nullok") without asking at all.
    result = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
    if (result == PAM_SUCCESS)
        result = pam_acct_mgmt(handle, PAM_DISALLOW_NULL_AUTHTOK);
    if (result != PAM_SUCCESS)
    {
        LOG(WARNING) << "PAM authentication failed:" << pam_strerror(handle, result);
        pam_end(handle, result);
        return false;
    }

    pam_end(handle, PAM_SUCCESS);
    return true;
}

} // namespace

TerminalClient::TerminalClient(base::TcpChannel* tcp_channel, QObject* parent)
    : Client(tcp_channel, parent),
      pressure_(new AgentRelayPressure(this)),
      start_agent_(&TerminalClient::authenticateAndStartAgent)
{
    LOG(INFO) << log_ << "Ctor";
}

TerminalClient::TerminalClient(base::TcpChannel* tcp_channel, AgentSource agent_source, QObject* parent)
    : Client(tcp_channel, parent),
      pressure_(new AgentRelayPressure(this)),
      agent_source_(std::move(agent_source)),
      start_agent_(&TerminalClient::takeAgentFromSource)
{
    LOG(INFO) << log_ << "Ctor";
}

TerminalClient::~TerminalClient()
{
    LOG(INFO) << log_ << "Dtor";
    pending_.clear();
    if (ipc_channel_)
        ipc_channel_->deleteLater();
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
    // The login session around the agent ends early when it cannot open the account's session; the
    // agent will never come then, and the console need not wait for the deadline to learn it.
    if (launcher_ && launcher_->reapExited() && !ipc_channel_ && agent_deadline_ != TimePoint())
    {
        LOG(ERROR) << log_ << "Terminal login session ended before its agent connected";
        sendResult(proto::terminal::Result::CODE_ACCESS_DENIED);
        onError(FROM_HERE);
        return;
    }

    if (agent_deadline_ != TimePoint() && now >= agent_deadline_)
    {
        LOG(ERROR) << log_ << "Timeout at the start of the agent process";
        // The console waits for the answer to its credentials; it gets one before the close.
        sendResult(proto::terminal::Result::CODE_ACCESS_DENIED);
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
    if (launchAgent(credentials.user_name, credentials.password))
    {
        launched_ = true;
        held_credentials_.clear();
        // Until the agent is there, what the console types stays with the console.
        holdConsole(ConsoleHold::LOGIN, true);
        LOG(INFO) << log_ << "Wait for starting agent process";
        agent_deadline_ = std::chrono::steady_clock::now() + kAgentConnectTimeout;
        return;
    }

    ++failed_attempts_;
    LOG(WARNING) << log_ << "Authentication failed (attempt" << failed_attempts_ << "of" << kMaxFailedAttempts
                 << ")";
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

bool TerminalClient::launchAgent(const QString& user_name, const base::SecureByteArray& password)
{
    if (user_name.isEmpty())
    {
        LOG(ERROR) << log_ << "Empty user name";
        return false;
    }
    if (!isAcceptableUserName(user_name))
    {
        LOG(WARNING) << log_ << "User name with a control character refused:" << user_name;
        return false;
    }
    // A network login to root, or to an account without a password, is never right, whatever the
    // site's PAM policy would allow (Debian's pam_unix takes empty passwords with "nullok").
    if (password.isEmpty())
    {
        LOG(WARNING) << log_ << "Empty password refused";
        return false;
    }
    const passwd* account = getpwnam(user_name.toUtf8().constData());
    if (account && account->pw_uid == 0)
    {
        LOG(WARNING) << log_ << "Terminal logins as an account of uid 0 are refused:" << user_name;
        return false;
    }
    if (hasBlankPasswordHash(user_name.toUtf8()))
    {
        LOG(WARNING) << log_ << "Account without a password refused:" << user_name;
        return false;
    }
    return (this->*start_agent_)(user_name, password);
}

bool TerminalClient::takeAgentFromSource(const QString& user_name,
                                         const base::SecureByteArray& /* password */)
{
    QPointer<base::IpcChannel> channel = agent_source_(user_name);
    if (!channel)
        return false;
    channel->setParent(this);
    // As a started agent's would, the channel comes after the login has been answered.
    QTimer::singleShot(0, this, [this, channel] {
        if (channel && !isFinished())
            attachAgent(channel);
    });
    return true;
}

bool TerminalClient::authenticateAndStartAgent(const QString& user_name,
                                               const base::SecureByteArray& password)
{
    if (!pamAuthenticate(user_name.toUtf8(), password))
        return false;

    launcher_ = new AgentProcessLauncher("terminal", log_, this);
    connect(launcher_, &AgentProcessLauncher::sig_newConnection, this, &TerminalClient::onIpcNewConnection);
    connect(launcher_, &AgentProcessLauncher::sig_errorOccurred, this, &TerminalClient::onIpcErrorOccurred);
    LOG(INFO) << log_ << "Starting IPC server for terminal session";
    // The agent is no child of the service but of its login session.
    if (!launcher_->startIpcServer(user_name))
    {
        LOG(ERROR) << log_ << "Unable to start IPC server";
        dropLauncher();
        return false;
    }
    LOG(INFO) << log_ << "Starting terminal agent process for user:" << user_name;
    if (!launcher_->launchAgentAsUser(user_name, address()))
    {
        LOG(ERROR) << log_ << "Unable to launch agent process";
        dropLauncher();
        return false;
    }
    return true;
}

// Only after a failed start: there is no child to collect.
void TerminalClient::dropLauncher()
{
    launcher_->closeIpcServer();
    launcher_->deleteLater();
    launcher_ = nullptr;
}

void TerminalClient::onIpcNewConnection()
{
    LOG(INFO) << log_ << "IPC channel for terminal session is connected";

    if (!launcher_ || !launcher_->hasIpcServer())
    {
        LOG(ERROR) << log_ << "No IPC server instance!";
        onError(FROM_HERE);
        return;
    }

    // A stranger is dropped, and the session keeps waiting for its agent until the deadline.
    if (base::IpcChannel* channel = launcher_->takeAgentChannel(this))
        attachAgent(channel);
}

void TerminalClient::attachAgent(base::IpcChannel* channel)
{
    ipc_channel_ = channel;
    // The agent runs as the account and its output goes to the console as it is: a message the
    // console's channel cannot carry is not even read.
    ipc_channel_->setMaxMessageSize(static_cast<uint32_t>(kMaxMessageSize));
    connect(ipc_channel_, &base::IpcChannel::sig_disconnected, this, &TerminalClient::onIpcDisconnected);
    base::IpcChannel::connectMessages(ipc_channel_, this, &TerminalClient::onIpcMessageReceived);
    agent_deadline_ = TimePoint();

    sendResult(proto::terminal::Result::CODE_SUCCESS);
    for (const QByteArray& message : std::as_const(pending_))
        ipc_channel_->send(0, message, true, false);
    pending_.clear();
    holdConsole(ConsoleHold::LOGIN, false);
    pressure_->attach(ipc_channel_);

    LOG(INFO) << log_ << "Terminal agent is connected";
}

void TerminalClient::onIpcMessageReceived(uint32_t /* id */, const QByteArray& data, bool /* reliable */)
{
    send(0, data, true);
    pressure_->onSentToConsole();
}

void TerminalClient::onIpcDisconnected()
{
    // The agent goes away when its shell has ended: the session's normal end.
    if (isFinished())
        return;
    LOG(INFO) << log_ << "Terminal agent is disconnected";
    endSession();
}

void TerminalClient::onIpcErrorOccurred()
{
    onError(FROM_HERE);
}

void TerminalClient::sendToAgent(const QByteArray& message)
{
    ipc_channel_->send(0, message, true, false);
    pressure_->onSentToAgent();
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
    endSession();
}

void TerminalClient::endSession()
{
    agent_deadline_ = TimePoint();
    if (launcher_)
        launcher_->closeIpcServer();
    if (ipc_channel_)
        ipc_channel_->disconnect(this);
    finish();
}

} // namespace host
