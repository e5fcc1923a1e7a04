#include "host/file_agent.h"

#include <QCoreApplication>

#include "base/logging.h"

namespace host {

FileAgent::FileAgent(QObject* parent) : QObject(parent)
{
    LOG(INFO) << "Ctor";
}

FileAgent::~FileAgent()
{
    LOG(INFO) << "Dtor";
}

void FileAgent::start(const QString& channel_id)
{
    // The session itself is not served yet: the agent ends at once, as after a closed channel.
    LOG(ERROR) << "Session not supported yet; channel:" << channel_id;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), []() { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

} // namespace host
