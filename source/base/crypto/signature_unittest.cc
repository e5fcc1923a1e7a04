#include "base/crypto/signature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/crypto/signing_key_test_support.h"
#include "base/logging/log_capture_test_support.h"

namespace base {
namespace {

using crypto_test::SigningKey;
using testing::HasSubstr;

const QByteArray kDocument = R"({"format": 1, "updates": [{"source": "3.0.36", "target": "3.0.37"}]})";

// Verifies a document the way the checker will: through the text of its signature file.
bool verifyFile(const QByteArray& public_key, const QByteArray& document, const QByteArray& file)
{
    return Signature::verify(public_key, document, Signature::untagged(file));
}

TEST(SignatureTest, KnownVectorIsPureEd25519)
{
    // RFC 8032, section 7.1, test 1: the empty message. A pre-hashing verifier would refuse it.
    const QByteArray public_key =
        QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    const QByteArray signature = QByteArray::fromHex(
        "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25"
        "bf5f0595bbe24655141438e7a100b");

    EXPECT_TRUE(Signature::verify(public_key, QByteArray(), signature));
    EXPECT_FALSE(Signature::verify(public_key, QByteArray("x"), signature));
}

TEST(SignatureTest, FileWithSurroundingBlanksAndFoldedBase64IsAccepted)
{
    const SigningKey key;
    const QByteArray base64 = key.sign(kDocument).toBase64();
    ASSERT_EQ(base64.size(), 88);

    const QByteArray files[] = {
        key.signatureFile(kDocument),
        "\n\r\n \t1:" + base64 + " \n\v\f\n",
        "1:" + base64.left(40) + "\r\n" + base64.mid(40) + "\n",
    };
    for (const QByteArray& file : files)
    {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(Signature::untagged(file), key.sign(kDocument));
        EXPECT_TRUE(verifyFile(key.publicKey(), kDocument, file));
    }
}

TEST(SignatureTest, TamperedDocumentSignatureOrKeyIsRefusedSilently)
{
    const SigningKey key;
    const SigningKey other_key;
    const QByteArray signature = key.sign(kDocument);

    QByteArray changed = kDocument;
    changed[changed.indexOf("37")] = '8';
    QByteArray flipped = signature;
    flipped[10] = static_cast<char>(flipped[10] ^ 0x01);

    struct Case
    {
        const char* name;
        QByteArray public_key;
        QByteArray document;
        QByteArray signature;
    };
    const Case cases[] = {
        { "one byte changed", key.publicKey(), changed, signature },
        { "one byte appended", key.publicKey(), kDocument + '\n', signature },
        { "one byte removed", key.publicKey(), kDocument.chopped(1), signature },
        { "signature bit flipped", key.publicKey(), kDocument, flipped },
        { "signature of another document", key.publicKey(), kDocument, key.sign(changed) },
        { "another key", other_key.publicKey(), kDocument, signature },
        { "signed by another key", key.publicKey(), kDocument, other_key.sign(kDocument) },
    };

    ScopedLogCapture log;
    ASSERT_TRUE(Signature::verify(key.publicKey(), kDocument, signature));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Signature::verify(c.public_key, c.document, c.signature));
    }
    // A mismatch is the caller's to report, with the document's address.
    EXPECT_EQ(log.take(), "");
}

TEST(SignatureTest, MalformedSignatureFilesAreRefused)
{
    const SigningKey key;
    const QByteArray base64 = key.sign(kDocument).toBase64();

    struct Case
    {
        QByteArray file;
        const char* error;
    };
    const Case cases[] = {
        { "", "Signature without a version" },
        { "  \n", "Signature without a version" },
        { base64, "Signature without a version" },
        { "2:" + base64, "Signature of version \"2\" and we check version 1" },
        { "01:" + base64, "Signature of version \"01\" and we check version 1" },
        { ":" + base64, "Signature of version \"\" and we check version 1" },
        { "1 :" + base64, "Signature of version \"1 \" and we check version 1" },
    };

    ScopedLogCapture log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_TRUE(Signature::untagged(c.file).isEmpty());
        EXPECT_THAT(log.take(), HasSubstr(c.error));
        EXPECT_FALSE(verifyFile(key.publicKey(), kDocument, c.file));
    }
}

TEST(SignatureTest, WrongSizesAreRefusedBeforeVerifying)
{
    const SigningKey key;
    const QByteArray signature = key.sign(kDocument);

    struct Case
    {
        QByteArray public_key;
        QByteArray signature;
        const char* error;
    };
    const Case cases[] = {
        { key.publicKey(), signature.chopped(1), "Invalid signature size: 63" },
        { key.publicKey(), signature + 'x', "Invalid signature size: 65" },
        { key.publicKey(), QByteArray(), "Invalid signature size: 0" },
        { key.publicKey() + 'x', signature, "Invalid public key size: 33" },
        { QByteArray(), signature, "Invalid public key size: 0" },
    };

    ScopedLogCapture log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        EXPECT_FALSE(Signature::verify(c.public_key, kDocument, c.signature));
        EXPECT_THAT(log.take(), HasSubstr(c.error));
    }

    // A tagged file whose Base64 decodes to the wrong length reaches the size test.
    EXPECT_FALSE(verifyFile(key.publicKey(), kDocument, "1:" + signature.chopped(1).toBase64()));
    EXPECT_THAT(log.take(), HasSubstr("Invalid signature size: 63"));
}

} // namespace
} // namespace base
