#ifndef HOST_SERVICE_WORKERS_TOOLS_WORKER_H
#define HOST_SERVICE_WORKERS_TOOLS_WORKER_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>

#include "base/threading/worker.h"
#include "host/service/workers/console_action_log.h"
#include "proto/desktop_tools.pb.h"

namespace host {

class ScriptRun;

// Offers a console's desktop session the desktop's own administration utilities and six built-in
// maintenance scripts, and starts them in the graphical session of the user at the computer.
class ToolsWorker final : public base::Worker
{
    Q_OBJECT

public:
    struct Tool
    {
        QString name;
        // A PNG of at most 32 by 32 pixels; empty without an icon.
        QByteArray icon;
        QString program;
        QStringList arguments;
    };

    struct Script
    {
        const char* title;
        const char* description;
        // Below ":/scripts/".
        const char* resource;
        bool destructive;
    };

    static constexpr int kInvalidSessionId = -1;

    // |data_dirs| are where desktop entries and icons are searched (the system's by default).
    explicit ToolsWorker(QStringList data_dirs = kDataDirs);
    ~ToolsWorker() final;

    // From another worker's thread; |callback| gets the serialized answer there later, only while
    // |caller| lives. An empty answer means that nothing is to be sent.
    // |console| is who asks.
    void query(QObject* caller, const ConsoleIdentity& console, int session_id, const QByteArray& request,
               std::function<void(QByteArray)> callback);
    // Not throttled: the session itself asks when the console's configuration arrives.
    void requestToolList(QObject* caller, int session_id, std::function<void(QByteArray)> callback);

    QByteArray readMessage(const ConsoleIdentity& console, int session_id,
                           const proto::tools::ClientToHost& message);
    QByteArray toolList(int session_id);
    void executeTool(int session_id, int tool_id);
    void executeScript(const ConsoleIdentity& console, int session_id, int script_id);

    static std::span<const Script> scriptTable();
    static QString scriptText(const Script& script);

    // Tools found at preparation.
    const QList<Tool>& tools() const { return tools_; }
    // The launch and list throttles run on this clock (steady by default).
    void setClockForTesting(std::function<TimePoint()> clock) { clock_ = std::move(clock); }

    static const QStringList kDataDirs;

protected:
    void onPrepare() final;
    void onStart() final;
    void onStop() final;

private:
    void buildToolList();
    bool hasInteractiveUser(int session_id) const;
    bool scriptsSupported() const;
    bool launchTool(int session_id, const Tool& tool) const;
    bool launchScript(const ConsoleIdentity& console, int session_id, const Script& script);

    const QStringList data_dirs_;
    QList<Tool> tools_;
    bool scripts_supported_ = false;
    TimePoint last_launch_time_ {};
    TimePoint last_tool_list_time_ {};
    std::function<TimePoint()> clock_;
    // Scripts still running; each shows its output to the user when it ends.
    std::vector<std::unique_ptr<ScriptRun>> script_runs_;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_TOOLS_WORKER_H
