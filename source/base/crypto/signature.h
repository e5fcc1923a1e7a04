#ifndef BASE_CRYPTO_SIGNATURE_H
#define BASE_CRYPTO_SIGNATURE_H

#include <QByteArray>
#include <QByteArrayView>

namespace base {

// Detached Ed25519 signatures of update documents. The signature file is a format tag, a colon
// and the Base64 of the 64-byte signature; the signed message is the document byte for byte.
class Signature
{
public:
    // The only signature format there is.
    static constexpr char kFormat[] = "1";

    // The raw signature carried by the text of a signature file, or an empty array when the text
    // is not a tagged signature of our format. The length is left for verify() to judge.
    static QByteArray untagged(QByteArrayView text);

    // True only when |signature| is a valid Ed25519 signature of |data| under the 32-byte raw
    // |public_key|. A signature that merely does not match is not logged: the caller tries its
    // other keys and says what the document was.
    static bool verify(QByteArrayView public_key, QByteArrayView data, QByteArrayView signature);

private:
    Signature() = delete;
};

} // namespace base

#endif // BASE_CRYPTO_SIGNATURE_H
