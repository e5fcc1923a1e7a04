#ifndef TESTING_TEST_CERTIFICATES_H
#define TESTING_TEST_CERTIFICATES_H

#include <QString>
#include <QTemporaryDir>

#include <string>

namespace testing_support {

// A certificate authority of the test and server certificates made with the openssl program, in a
// temporary directory: one issued by the authority for "localhost" and 127.0.0.1, one issued by it
// for another host name, and one for "localhost" that signs itself.
class TestCertificates
{
public:
    TestCertificates();

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    QString authorityCertificate() const { return dir_.filePath("ca.crt"); }

    QString localhostCertificate() const { return dir_.filePath("localhost.crt"); }
    QString otherHostCertificate() const { return dir_.filePath("other.crt"); }
    QString selfSignedCertificate() const { return dir_.filePath("self.crt"); }
    // The one key of all three server certificates.
    QString serverKey() const { return dir_.filePath("server.key"); }

private:
    bool run(const std::string& what, const QStringList& arguments);

    QTemporaryDir dir_;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_TEST_CERTIFICATES_H
