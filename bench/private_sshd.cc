#include "bench/private_sshd.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QThread>

namespace bench {

PrivateSshd::~PrivateSshd()
{
    if (process_.state() != QProcess::NotRunning)
    {
        process_.terminate();
        process_.waitForFinished(10000);
    }
}

bool PrivateSshd::start(const QString& dir)
{
    dir_ = dir;
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return false;
    port_ = probe.serverPort();
    probe.close();

    for (const char* key : { "host_key", "client_key" })
    {
        if (QProcess::execute("ssh-keygen", { "-q", "-t", "ed25519", "-N", "", "-f", dir + '/' + key }) != 0)
            return false;
    }
    if (!QFile::copy(dir + "/client_key.pub", dir + "/authorized_keys"))
        return false;
    QFile config(dir + "/sshd_config");
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(QString("Port %1\nListenAddress 127.0.0.1\nHostKey %2/host_key\n"
                         "AuthorizedKeysFile %2/authorized_keys\nPidFile none\nUsePAM no\n"
                         "PasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                         "PermitRootLogin prohibit-password\nStrictModes no\n"
                         "Subsystem sftp internal-sftp\n")
                     .arg(port_)
                     .arg(dir)
                     .toUtf8());
    config.close();
    // Its privilege-separation directory, in the sandbox's /run.
    QDir().mkpath("/run/sshd");

    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start("/usr/sbin/sshd", { "-D", "-e", "-f", dir + "/sshd_config" });
    if (!process_.waitForStarted())
        return false;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        QProcess probe_ssh;
        probe_ssh.start("ssh", clientOptions() << "-p" << QString::number(port_) << "root@127.0.0.1"
                                               << "true");
        if (probe_ssh.waitForFinished(30000) && probe_ssh.exitCode() == 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

QStringList PrivateSshd::clientOptions() const
{
    return { "-q",
             "-F",
             "/dev/null",
             "-i",
             dir_ + "/client_key",
             "-o",
             "BatchMode=yes",
             "-o",
             "StrictHostKeyChecking=no",
             "-o",
             "UserKnownHostsFile=/dev/null" };
}

} // namespace bench
