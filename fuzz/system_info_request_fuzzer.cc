// A logged-in console's system-information requests, one per record, as the system-information
// worker takes them from the session: the category and, for the event logs, the page asked for.
// Every request that parses gets one reply that names its category.
#include "fuzz/fuzz_support.h"
#include "host/service/workers/sys_info_worker.h"
#include "proto/system_info.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::isolateFromSystemBus();
    static host::SysInfoWorker* worker = new host::SysInfoWorker();
    static const uint32_t consumer_id = host::SysInfoWorker::createConsumerId();

    QList<QByteArray> replies;
    const QMetaObject::Connection connection = QObject::connect(
        worker, &host::SysInfoWorker::sig_systemInfo, [&replies](uint32_t id, const QByteArray& reply) {
            if (id != consumer_id)
                fuzz::fail("a reply for another consumer");
            replies.append(reply);
        });
    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        proto::system_info::SystemInfoRequest request;
        const bool parses = request.ParseFromArray(record.constData(), static_cast<int>(record.size()));
        replies.clear();
        worker->onQuery(consumer_id, record);
        if (replies.size() != (parses ? 1 : 0))
            fuzz::fail("a request that parses without one reply, or one that does not with a reply");
        if (!parses)
            continue;
        proto::system_info::SystemInfo reply;
        if (!fuzz::parse(reinterpret_cast<const uint8_t*>(replies[0].constData()),
                         static_cast<size_t>(replies[0].size()), &reply) ||
            reply.header().category() != request.category())
            fuzz::fail("a reply that does not parse or names another category");
    }
    QObject::disconnect(connection);
    return 0;
}
