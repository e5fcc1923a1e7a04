#ifndef BASE_CRYPTO_BIG_NUM_H
#define BASE_CRYPTO_BIG_NUM_H

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/crypto/openssl_util.h"

namespace base {

// Owner of one unsigned OpenSSL number; its digits are wiped whenever it is released. Invalid
// when it holds none, which is also the failure result of every factory.
class BigNum
{
public:
    // Owner of OpenSSL's scratch space for modular arithmetic.
    class Context
    {
    public:
        Context() = default;
        Context(Context&& other) noexcept = default;
        Context& operator=(Context&& other) noexcept = default;
        ~Context() = default;

        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;

        static Context create();

        bool isValid() const { return static_cast<bool>(ctx_); }
        BN_CTX* get() const { return ctx_.get(); }

    private:
        explicit Context(BN_CTX* ctx) : ctx_(ctx) {}

        BIGNUM_CTX_ptr ctx_;
    };

    BigNum() = default;

    // The big-endian magnitude of the bytes, leading zeros included; invalid for no bytes.
    BigNum(const uint8_t* data, size_t size);

    BigNum(BigNum&& other) noexcept = default;
    BigNum& operator=(BigNum&& other) noexcept = default;
    ~BigNum() = default;

    BigNum(const BigNum&) = delete;
    BigNum& operator=(const BigNum&) = delete;

    static BigNum create();
    static BigNum fromByteArray(const QByteArray& array);
    static BigNum fromStdString(std::string_view str);

    // The minimal big-endian bytes: empty for zero and for an invalid number.
    QByteArray toByteArray() const;
    std::string toStdString() const;

    void reset(BIGNUM* number = nullptr);
    BIGNUM* release() { return num_.release(); }

    bool isValid() const { return static_cast<bool>(num_); }
    BIGNUM* get() const { return num_.get(); }

private:
    BIGNUM_ptr num_;
};

// Adds 1 to the buffer read as one unsigned big-endian number; all 0xFF wraps to all zero. Every
// byte is visited, so the time depends only on the length.
void largeNumberIncrement(uint8_t* data, size_t size);

// The same on the array's own bytes: a shared array is detached first.
void largeNumberIncrement(QByteArray* array);

} // namespace base

#endif // BASE_CRYPTO_BIG_NUM_H
