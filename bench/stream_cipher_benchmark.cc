// Seal and open throughput of the stream cipher beside raw OpenSSL EVP on the same cipher, which
// is the limit the stream cipher can reach.

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/crypto/openssl_util.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"

namespace {

constexpr int kTagSize = 16;
constexpr int kIvSize = 12;
constexpr qint64 kRingBytes = 16 * 1024 * 1024;

base::CipherType cipherType(const benchmark::State& state)
{
    return static_cast<base::CipherType>(state.range(0));
}

const char* cipherName(base::CipherType type)
{
    return type == base::CipherType::AES256_GCM ? "AES256_GCM" : "CHACHA20_POLY1305";
}

struct Keys
{
    base::SecureByteArray key { base::Random::byteArray(32) };
    QByteArray iv = base::Random::byteArray(kIvSize);
};

std::unique_ptr<base::StreamEncryptor> makeEncryptor(base::CipherType type, const Keys& keys)
{
    // The ratchet on, as the channels use it: its cost is part of the figure.
    return type == base::CipherType::AES256_GCM
               ? base::StreamEncryptor::createForAes256Gcm(keys.key, keys.iv, true)
               : base::StreamEncryptor::createForChaCha20Poly1305(keys.key, keys.iv, true);
}

std::unique_ptr<base::StreamDecryptor> makeDecryptor(base::CipherType type, const Keys& keys)
{
    return type == base::CipherType::AES256_GCM
               ? base::StreamDecryptor::createForAes256Gcm(keys.key, keys.iv, true)
               : base::StreamDecryptor::createForChaCha20Poly1305(keys.key, keys.iv, true);
}

void finish(benchmark::State& state, qint64 size)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
    state.SetLabel(cipherName(cipherType(state)));
}

void BM_StreamSeal(benchmark::State& state)
{
    const qint64 size = state.range(1);
    const Keys keys;
    auto encryptor = makeEncryptor(cipherType(state), keys);
    const QByteArray plaintext = base::Random::byteArray(static_cast<size_t>(size));
    QByteArray sealed(base::StreamEncryptor::encryptedDataSize(size), '\0');

    for (auto _ : state)
    {
        if (!encryptor->encrypt(plaintext.constData(), size, sealed.data()))
            state.SkipWithError("encrypt failed");
        benchmark::DoNotOptimize(sealed.data());
    }
    finish(state, size);
}

// Messages must be opened in order, so a ring of them is sealed ahead, outside the timing.
void BM_StreamOpen(benchmark::State& state)
{
    const qint64 size = state.range(1);
    const Keys keys;
    auto encryptor = makeEncryptor(cipherType(state), keys);
    auto decryptor = makeDecryptor(cipherType(state), keys);
    const QByteArray plaintext = base::Random::byteArray(static_cast<size_t>(size));
    const qint64 sealed_size = base::StreamEncryptor::encryptedDataSize(size);

    std::vector<QByteArray> ring(static_cast<size_t>(std::clamp<qint64>(kRingBytes / size, 8, 4096)),
                                 QByteArray(sealed_size, '\0'));
    size_t next = ring.size();
    QByteArray opened(size, '\0');

    for (auto _ : state)
    {
        if (next == ring.size())
        {
            state.PauseTiming();
            for (QByteArray& message : ring)
                encryptor->encrypt(plaintext.constData(), size, message.data());
            next = 0;
            state.ResumeTiming();
        }

        if (!decryptor->decrypt(ring[next].constData(), sealed_size, opened.data()))
            state.SkipWithError("decrypt failed");
        ++next;
        benchmark::DoNotOptimize(opened.data());
    }
    finish(state, size);
}

// The same OpenSSL calls per message on a context kept ready, with no state of our own.
void rawEvp(benchmark::State& state, base::CipherMode mode)
{
    const qint64 size = state.range(1);
    const Keys keys;
    base::EVP_CIPHER_CTX_ptr seal_ctx =
        base::createCipher(cipherType(state), base::CipherMode::ENCRYPT, keys.key, kIvSize);
    base::EVP_CIPHER_CTX_ptr ctx = base::createCipher(cipherType(state), mode, keys.key, kIvSize);
    const auto* iv = reinterpret_cast<const unsigned char*>(keys.iv.constData());

    QByteArray input = base::Random::byteArray(static_cast<size_t>(size));
    QByteArray output(size, '\0');
    unsigned char tag[kTagSize];
    int length = 0;

    // The message to open: sealed once, since the nonce need not change here.
    EVP_EncryptInit_ex(seal_ctx.get(), nullptr, nullptr, nullptr, iv);
    EVP_EncryptUpdate(seal_ctx.get(), reinterpret_cast<unsigned char*>(output.data()), &length,
                      reinterpret_cast<const unsigned char*>(input.constData()), static_cast<int>(size));
    EVP_EncryptFinal_ex(seal_ctx.get(), nullptr, &length);
    EVP_CIPHER_CTX_ctrl(seal_ctx.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, tag);
    if (mode == base::CipherMode::DECRYPT)
        std::swap(input, output);

    auto* out = reinterpret_cast<unsigned char*>(output.data());
    const auto* in = reinterpret_cast<const unsigned char*>(input.constData());

    for (auto _ : state)
    {
        bool ok = EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, nullptr, iv, -1) == 1 &&
                  EVP_CipherUpdate(ctx.get(), out, &length, in, static_cast<int>(size)) == 1;
        if (mode == base::CipherMode::ENCRYPT)
        {
            ok = ok && EVP_EncryptFinal_ex(ctx.get(), out + length, &length) == 1 &&
                 EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, tag) == 1;
        }
        else
        {
            ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag) == 1 &&
                 EVP_DecryptFinal_ex(ctx.get(), out + length, &length) == 1;
        }
        if (!ok)
            state.SkipWithError("EVP failed");
        benchmark::DoNotOptimize(out);
    }
    finish(state, size);
}

void BM_RawEvpSeal(benchmark::State& state)
{
    rawEvp(state, base::CipherMode::ENCRYPT);
}

void BM_RawEvpOpen(benchmark::State& state)
{
    rawEvp(state, base::CipherMode::DECRYPT);
}

void cases(benchmark::internal::Benchmark* benchmark)
{
    for (int cipher : { 0, 1 })
    {
        for (int size : { 1024, 64 * 1024, 1024 * 1024 })
            benchmark->Args({ cipher, size });
    }
}

} // namespace

BENCHMARK(BM_StreamSeal)->Apply(cases);
BENCHMARK(BM_RawEvpSeal)->Apply(cases);
BENCHMARK(BM_StreamOpen)->Apply(cases);
BENCHMARK(BM_RawEvpOpen)->Apply(cases);

BENCHMARK_MAIN();
