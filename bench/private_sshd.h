#ifndef BENCH_PRIVATE_SSHD_H
#define BENCH_PRIVATE_SSHD_H

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace bench {

// A private sshd on 127.0.0.1 for the benchmarks' baselines: host key, client key and
// configuration in a directory of the caller's, a free port, key authentication only, root
// allowed. Stopped when the object goes.
class PrivateSshd
{
public:
    PrivateSshd() = default;
    ~PrivateSshd();
    PrivateSshd(const PrivateSshd&) = delete;
    PrivateSshd& operator=(const PrivateSshd&) = delete;

    // Ready once a connection has got through.
    bool start(const QString& dir);

    uint16_t port() const { return port_; }
    qint64 processId() const { return process_.processId(); }
    // The options of an ssh client that logs in to it with the client key, the port not included
    // (ssh and scp spell that option differently).
    QStringList clientOptions() const;

private:
    QString dir_;
    QProcess process_;
    uint16_t port_ = 0;
};

} // namespace bench

#endif // BENCH_PRIVATE_SSHD_H
