#include "host/workers/tools_worker.h"

namespace host {

ToolsWorker::ToolsWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

ToolsWorker::~ToolsWorker()
{
    LOG(INFO) << "Dtor";
}

void ToolsWorker::query(QObject* caller, int session, const QByteArray& request,
                        std::function<void(QByteArray)> reply)
{
    this->request(
        caller, [this, session, request]() { return answer(session, request); }, std::move(reply));
}

void ToolsWorker::requestToolList(QObject* caller, int session, std::function<void(QByteArray)> reply)
{
    request(
        caller, [this, session]() { return toolList(session); }, std::move(reply));
}

QByteArray ToolsWorker::answer(int /* session */, const QByteArray& /* request */)
{
    return QByteArray();
}

QByteArray ToolsWorker::toolList(int /* session */)
{
    return QByteArray();
}

void ToolsWorker::onStart() {}

void ToolsWorker::onStop() {}

} // namespace host
