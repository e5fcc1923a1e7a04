#include "testing/test_certificates.h"

#include <QFile>
#include <QProcess>

namespace testing_support {

TestCertificates::TestCertificates()
{
    if (!dir_.isValid())
    {
        error_ = "no temporary directory for the certificates";
        return;
    }
    const QString ca_key = dir_.filePath("ca.key");
    const QString request = dir_.filePath("server.csr");

    auto issue = [&](const QString& name, const QString& alt_names) {
        const QString extensions = dir_.filePath(name + ".ext");
        QFile file(extensions);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(("subjectAltName=" + alt_names + "\n").toUtf8()) < 0)
            return false;
        file.close();
        return run("issue " + name.toStdString(),
                   { "x509", "-req", "-in", request, "-CA", authorityCertificate(), "-CAkey", ca_key,
                     "-CAcreateserial", "-days", "2", "-extfile", extensions, "-out",
                     dir_.filePath(name + ".crt") });
    };

    run("make the authority",
        { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
          ca_key, "-out", authorityCertificate(), "-days", "2", "-subj", "/CN=Telvo Test CA" }) &&
        run("make the server key", { "genpkey", "-algorithm", "EC", "-pkeyopt",
                                     "ec_paramgen_curve:prime256v1", "-out", serverKey() }) &&
        run("make the request",
            { "req", "-new", "-key", serverKey(), "-subj", "/CN=localhost", "-out", request }) &&
        issue("localhost", "DNS:localhost,IP:127.0.0.1") && issue("other", "DNS:other.test") &&
        run("make the self-signed certificate",
            { "req", "-x509", "-key", serverKey(), "-subj", "/CN=localhost", "-addext",
              "subjectAltName=DNS:localhost,IP:127.0.0.1", "-days", "2", "-out", selfSignedCertificate() });
}

bool TestCertificates::run(const std::string& what, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("openssl", arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
    {
        error_ = "openssl failed to " + what +
                 " (scripts/install-deps.sh installs openssl): " + process.readAll().toStdString() +
                 process.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace testing_support
