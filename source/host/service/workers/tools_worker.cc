#include "host/service/workers/tools_worker.h"

#include <QFile>

#include "base/logging/logging.h"
#include "base/strings/serialization.h"
#include "host/service/workers/script_run.h"

namespace host {

namespace {

using namespace std::chrono_literals;

constexpr ToolsWorker::Script kScripts[] = {
    { "Show Failed Services", "Lists the services that failed to start or died, and why",
      "linux/show_failed_services.sh", false },
    { "Show Unexpected Shutdowns",
      "Lists the boots and shutdowns of this machine: a boot with no shutdown before it was a crash",
      "linux/show_unexpected_shutdowns.sh", false },
    { "Flush DNS Cache", "Clears the name cache of whichever resolver this machine runs",
      "linux/flush_dns_cache.sh", false },
    { "Synchronize System Time", "Resynchronizes the clock of this machine with its time source",
      "linux/synchronize_system_time.sh", false },
    { "Restart Print Spooler", "Restarts the printing service and removes everything queued for printing",
      "linux/restart_print_spooler.sh", true },
    { "Free Up Disk Space",
      "Removes old journals, package caches, temporary files and the cache and trash of the logged on user",
      "linux/free_up_disk_space.sh", true },
};

// A list request within a second of the last one, or a launch within half a second, is refused.
constexpr std::chrono::nanoseconds kToolListInterval = 999'999'999ns;
constexpr std::chrono::nanoseconds kLaunchInterval = 499'999'999ns;

} // namespace

const QStringList ToolsWorker::kDataDirs = { "/usr/local/share", "/usr/share" };

ToolsWorker::ToolsWorker(QStringList data_dirs)
    : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0)),
      data_dirs_(std::move(data_dirs)),
      clock_([] { return std::chrono::steady_clock::now(); })
{
    LOG(INFO) << "Ctor";
}

ToolsWorker::~ToolsWorker()
{
    LOG(INFO) << "Dtor";
}

void ToolsWorker::onPrepare()
{
    buildToolList();
    scripts_supported_ = scriptsSupported();
    LOG(INFO) << "Tool list built (tools:" << tools_.size()
              << "scripts:" << (scripts_supported_ ? scriptTable().size() : 0) << ")";
}

void ToolsWorker::onStart() {}

void ToolsWorker::onStop()
{
    LOG(INFO) << "Tools worker stopped";
    tools_.clear();
    script_runs_.clear();
}

void ToolsWorker::query(QObject* caller, const ConsoleIdentity& console, int session_id,
                        const QByteArray& bytes, std::function<void(QByteArray)> callback)
{
    request(
        caller,
        [this, console, session_id, bytes]() -> QByteArray {
            proto::tools::ClientToHost message;
            if (!message.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
            {
                LOG(ERROR) << "Unable to parse tools request";
                return QByteArray();
            }
            return readMessage(console, session_id, message);
        },
        std::move(callback));
}

void ToolsWorker::requestToolList(QObject* caller, int session_id, std::function<void(QByteArray)> callback)
{
    request(
        caller, [this, session_id]() { return toolList(session_id); }, std::move(callback));
}

QByteArray ToolsWorker::readMessage(const ConsoleIdentity& console, int session_id,
                                    const proto::tools::ClientToHost& message)
{
    if (message.has_tool_list_request())
    {
        const TimePoint now = clock_();
        if (now - last_tool_list_time_ <= kToolListInterval)
        {
            LOG(WARNING) << "Too many tool list requests";
            return QByteArray();
        }
        last_tool_list_time_ = now;
        return toolList(session_id);
    }
    if (message.has_execute_tool())
    {
        executeTool(session_id, message.execute_tool().tool_id());
        return QByteArray();
    }
    if (message.has_execute_script())
    {
        executeScript(console, session_id, message.execute_script().script_id());
        return QByteArray();
    }
    LOG(WARNING) << "Unhandled tools message";
    return QByteArray();
}

QByteArray ToolsWorker::toolList(int session_id)
{
    proto::tools::HostToClient message;
    proto::tools::ToolList* list = message.mutable_tool_list();
    if (hasInteractiveUser(session_id))
    {
        for (int i = 0; i < tools_.size(); ++i)
        {
            proto::tools::Tool* tool = list->add_tool();
            tool->set_id(i);
            tool->set_name(tools_[i].name.toStdString());
            if (!tools_[i].icon.isEmpty())
                tool->set_icon(tools_[i].icon.toStdString());
        }
        if (scripts_supported_)
        {
            const std::span<const Script> scripts = scriptTable();
            for (size_t i = 0; i < scripts.size(); ++i)
            {
                proto::tools::Script* script = list->add_script();
                script->set_id(static_cast<int32_t>(i));
                script->set_name(scripts[i].title);
                script->set_description(scripts[i].description);
                script->set_destructive(scripts[i].destructive);
            }
        }
    }
    LOG(INFO) << "Sending tool list (tools:" << list->tool_size() << "scripts:" << list->script_size()
              << "sid" << session_id << ")";
    return base::serialize(message);
}

void ToolsWorker::executeTool(int session_id, int tool_id)
{
    if (tool_id < 0 || tool_id >= tools_.size())
    {
        LOG(ERROR) << "Request to start an unknown tool:" << tool_id;
        return;
    }
    const Tool& tool = tools_[tool_id];
    const TimePoint now = clock_();
    if (now - last_launch_time_ <= kLaunchInterval)
    {
        LOG(WARNING) << "Too many launch requests (tool:" << tool.name << ")";
        return;
    }
    last_launch_time_ = now;
    if (!hasInteractiveUser(session_id))
    {
        LOG(ERROR) << "No interactive user in session" << session_id;
        return;
    }
    if (!launchTool(session_id, tool))
        LOG(ERROR) << "Unable to start tool" << tool.name << "in session" << session_id;
}

void ToolsWorker::executeScript(const ConsoleIdentity& console, int session_id, int script_id)
{
    const std::span<const Script> scripts = scriptTable();
    if (!scripts_supported_ || script_id < 0 || script_id >= static_cast<int>(scripts.size()))
    {
        LOG(ERROR) << "Request to start an unknown script:" << script_id;
        return;
    }
    const Script& script = scripts[static_cast<size_t>(script_id)];
    const TimePoint now = clock_();
    if (now - last_launch_time_ <= kLaunchInterval)
    {
        LOG(WARNING) << "Too many launch requests (script:" << script.title << ")";
        return;
    }
    last_launch_time_ = now;
    if (!hasInteractiveUser(session_id))
    {
        LOG(ERROR) << "No interactive user in session" << session_id;
        logConsoleAction(console, "run script", script.title, "refused: nobody is logged on at the computer",
                         true);
        return;
    }
    if (!launchScript(console, session_id, script))
        LOG(ERROR) << "Unable to start script" << script.title << "in session" << session_id;
}

// static
std::span<const ToolsWorker::Script> ToolsWorker::scriptTable()
{
    return kScripts;
}

// static
QString ToolsWorker::scriptText(const Script& script)
{
    QFile file(QStringLiteral(":/scripts/") + script.resource);
    if (!file.open(QIODevice::ReadOnly))
    {
        LOG(ERROR) << "Unable to open script" << file.fileName() << ":" << file.errorString();
        return QString();
    }
    return QString::fromUtf8(file.readAll()).replace("\r\n", "\n");
}

} // namespace host
