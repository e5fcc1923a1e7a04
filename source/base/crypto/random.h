#ifndef BASE_CRYPTO_RANDOM_H
#define BASE_CRYPTO_RANDOM_H

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace base {

// The single source of random data: every byte comes from OpenSSL's secure generator.
class Random
{
public:
    // A uniform random bit generator over Random, for the standard distributions and shuffle.
    template <typename T> class Generator
    {
        static_assert(std::is_same_v<T, unsigned int>, "Random draws 32-bit numbers only");

    public:
        using result_type = T;

        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
        result_type operator()() const { return Random::number32(); }
    };

    // False, without touching anything, for a null buffer or a size of 0, and when the generator
    // fails; the caller decides what a failure means.
    static bool fillBuffer(void* buffer, size_t size);

    // These two stop the process when the generator fails: no caller ever gets bytes that are not
    // random. A size of 0 gives an empty array.
    static QByteArray byteArray(size_t size);
    static uint32_t number32();

private:
    Random() = delete;
};

} // namespace base

#endif // BASE_CRYPTO_RANDOM_H
