#ifndef BASE_NET_UPNP_PORT_MAPPER_H
#define BASE_NET_UPNP_PORT_MAPPER_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

namespace base {

// Forwards one external UDP port of a UPnP Internet Gateway Device to the same local port. The
// discovery and the SOAP calls block for seconds, so each mapping runs on a detached thread of its
// own and its result comes back on the owner's thread by a queued call. Refuses gateways whose
// external address is private and removes its mapping when destroyed, also while the worker is
// still busy: whichever side sees the success last removes it.
class UpnpPortMapper : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        bool success = false;
        QString external_address;
        unsigned short external_port = 0;
        QByteArray control_url;
        QByteArray service_type;
    };

    explicit UpnpPortMapper(QObject* parent = nullptr);
    ~UpnpPortMapper() override;

    // Returns at once; ends once with sig_ready or sig_failed through the owner's event loop.
    void addUdpMapping(unsigned short port);

signals:
    void sig_ready(const QString& external_address, unsigned short external_port);
    void sig_failed();

private:
    struct WorkerContext
    {
        std::mutex mutex;
        UpnpPortMapper* owner = nullptr;
        Result result;
    };

    static Result doMapping(unsigned short port);
    static void doRemoveMapping(const QByteArray& control_url, const QByteArray& service_type,
                                unsigned short port);
    static void removeDetached(const QByteArray& control_url, const QByteArray& service_type,
                               unsigned short port);
    void onMappingFinished(const Result& result);

    std::shared_ptr<WorkerContext> context_;
    bool mapped_ = false;
    unsigned short external_port_ = 0;
    QByteArray control_url_;
    QByteArray service_type_;
};

} // namespace base

#endif // BASE_NET_UPNP_PORT_MAPPER_H
