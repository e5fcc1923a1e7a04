#ifndef HOST_SERVICE_SERVICE_H
#define HOST_SERVICE_SERVICE_H

#include "base/process/core_service_posix.h"

namespace host {

// The daemon object of the service role. Before any worker thread runs it makes sure that the
// directories of the host database and of the security log exist and belong to root alone, and
// that the directory of the local channel sockets exists, belongs to root and only root writes it.
class Service final : public base::CoreService
{
    Q_OBJECT

public:
    static const char kName[];
    static const char kDisplayName[];
    static const char kDescription[];

    explicit Service(QObject* parent = nullptr);
    ~Service() final;

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_SERVICE_SERVICE_H
