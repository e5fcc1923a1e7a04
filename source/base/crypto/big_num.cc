#include "base/crypto/big_num.h"

namespace base {

namespace {

template <typename Container> Container toBytes(const BIGNUM* number)
{
    if (!number)
        return Container();

    const int size = BN_num_bytes(number);
    if (size <= 0)
        return Container();

    Container bytes(static_cast<size_t>(size), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

} // namespace

BigNum::BigNum(const uint8_t* data, size_t size)
{
    if (!data || !size)
        return;
    num_.reset(BN_bin2bn(data, static_cast<int>(size), nullptr));
}

// static
BigNum::Context BigNum::Context::create()
{
    return Context(BN_CTX_new());
}

// static
BigNum BigNum::create()
{
    BigNum number;
    number.reset(BN_new());
    return number;
}

// static
BigNum BigNum::fromByteArray(const QByteArray& array)
{
    return BigNum(reinterpret_cast<const uint8_t*>(array.constData()), static_cast<size_t>(array.size()));
}

// static
BigNum BigNum::fromStdString(std::string_view str)
{
    return BigNum(reinterpret_cast<const uint8_t*>(str.data()), str.size());
}

QByteArray BigNum::toByteArray() const
{
    return toBytes<QByteArray>(num_.get());
}

std::string BigNum::toStdString() const
{
    return toBytes<std::string>(num_.get());
}

void BigNum::reset(BIGNUM* number)
{
    if (number != num_.get())
        num_.reset(number);
}

void largeNumberIncrement(uint8_t* data, size_t size)
{
    unsigned int carry = 1;
    for (size_t i = size; i > 0; --i)
    {
        const unsigned int sum = data[i - 1] + carry;
        data[i - 1] = static_cast<uint8_t>(sum & 0xFF);
        carry = sum >> 8;
    }
}

void largeNumberIncrement(QByteArray* array)
{
    largeNumberIncrement(reinterpret_cast<uint8_t*>(array->data()), static_cast<size_t>(array->size()));
}

} // namespace base
