#include "base/codec/sinc_resampler.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/aligned_memory.h"
#include "base/logging/logging.h"

namespace base {

namespace {

constexpr size_t kAlignment = 16;

// Flush-to-zero and denormals-are-zero: a decaying signal would otherwise slow the convolution
// down by orders of magnitude once its samples turn denormal.
constexpr unsigned int kDenormalsOff = 0x8040;

// The processor's denormal mode switched off for the convolution, and restored whenever control
// leaves the resampler (a read callback, the return).
class ScopedDenormalsOff
{
public:
    ScopedDenormalsOff() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | kDenormalsOff); }
    ~ScopedDenormalsOff() { restore(); }

    void restore() { _mm_setcsr(saved_); }
    void disable() { _mm_setcsr(saved_ | kDenormalsOff); }

private:
    const unsigned int saved_;
};

} // namespace

SincResampler::SincResampler(double io_sample_rate_ratio, int request_frames, ReadCallback read_callback)
    : io_sample_rate_ratio_(io_sample_rate_ratio),
      read_callback_(std::move(read_callback)),
      request_frames_(request_frames),
      input_buffer_size_(request_frames + kKernelSize),
      kernel_storage_(static_cast<float*>(alignedAlloc(sizeof(float) * kKernelStorageSize, kAlignment))),
      input_buffer_(static_cast<float*>(
          alignedAlloc(sizeof(float) * static_cast<size_t>(std::max(input_buffer_size_, 0)), kAlignment))),
      r1_(input_buffer_.get()),
      r2_(input_buffer_.get() + kKernelSize / 2)
{
    CHECK(request_frames_ > 0);
    Flush();
    CHECK(block_size_ > kKernelSize) << "block_size must be greater than kKernelSize!";

    memset(kernel_storage_.get(), 0, sizeof(float) * kKernelStorageSize);
    InitializeKernel();
}

SincResampler::~SincResampler() = default;

void SincResampler::UpdateRegions(bool second_load)
{
    // The first load leaves half a kernel of silence in front of the input, later loads keep the
    // last whole kernel of the previous one there.
    r0_ = input_buffer_.get() + (second_load ? kKernelSize : kKernelSize / 2);
    r3_ = r0_ + request_frames_ - kKernelSize;
    r4_ = r0_ + request_frames_ - kKernelSize / 2;
    block_size_ = static_cast<int>(r4_ - r2_);
    chunk_size_ = static_cast<int>(block_size_ / io_sample_rate_ratio_);

    CHECK(r1_ == input_buffer_.get());
    CHECK(r2_ - r1_ == r4_ - r3_);
    CHECK(r2_ < r3_);
}

void SincResampler::InitializeKernel()
{
    // The cut-off sits a little below the lower Nyquist frequency, so that down-sampling does not
    // fold the top of the band back into what is heard.
    const double sinc_scale = (io_sample_rate_ratio_ > 1.0 ? 1.0 / io_sample_rate_ratio_ : 1.0) * 0.9;

    float* kernel = kernel_storage_.get();
    for (int offset_index = 0; offset_index <= kKernelOffsetCount; ++offset_index)
    {
        const float subsample_offset = static_cast<float>(offset_index) / kKernelOffsetCount;

        for (int i = 0; i < kKernelSize; ++i)
        {
            const float pre_sinc =
                static_cast<float>(M_PI * static_cast<float>(i - kKernelSize / 2 - subsample_offset));
            const float x = static_cast<float>((i - subsample_offset) / kKernelSize);
            // Blackman window.
            const float window =
                static_cast<float>(0.42 - 0.5 * std::cos(2.0 * M_PI * x) + 0.08 * std::cos(4.0 * M_PI * x));

            kernel[offset_index * kKernelSize + i] =
                pre_sinc == 0.0f ? static_cast<float>(window * sinc_scale)
                                 : static_cast<float>(window * std::sin(sinc_scale * pre_sinc) / pre_sinc);
        }
    }
}

void SincResampler::Flush()
{
    virtual_source_index_ = 0;
    buffer_primed_ = false;
    memset(input_buffer_.get(), 0, sizeof(float) * static_cast<size_t>(input_buffer_size_));
    UpdateRegions(false);
}

void SincResampler::Resample(int frames, float* destination)
{
    int remaining_frames = frames;
    if (remaining_frames <= 0)
        return;

    if (!buffer_primed_)
    {
        read_callback_(request_frames_, r0_);
        buffer_primed_ = true;
    }

    ScopedDenormalsOff denormals_off;
    const float* const kernel = kernel_storage_.get();

    while (true)
    {
        while (virtual_source_index_ < block_size_)
        {
            const int source_index = static_cast<int>(virtual_source_index_);
            const double virtual_offset_index = (virtual_source_index_ - source_index) * kKernelOffsetCount;
            const int offset_index = static_cast<int>(virtual_offset_index);

            const float* k1 = kernel + offset_index * kKernelSize;
            const float* k2 = k1 + kKernelSize;

            *destination++ = Convolve_SSE(r1_ + source_index, k1, k2, virtual_offset_index - offset_index);

            virtual_source_index_ += io_sample_rate_ratio_;
            if (--remaining_frames == 0)
                return;
        }

        virtual_source_index_ -= block_size_;

        // The last kernel's worth of input moves to the front, ahead of the next request.
        memcpy(r1_, r3_, sizeof(float) * kKernelSize);
        if (r0_ == r2_)
            UpdateRegions(true);

        denormals_off.restore();
        read_callback_(request_frames_, r0_);
        denormals_off.disable();
    }
}

// static
float SincResampler::Convolve_SSE(const float* input, const float* k1, const float* k2,
                                  double kernel_interpolation_factor)
{
    __m128 sums1 = _mm_setzero_ps();
    __m128 sums2 = _mm_setzero_ps();

    // The input is aligned only by chance; the kernels always are.
    for (int i = 0; i < kKernelSize; i += 4)
    {
        const __m128 samples = _mm_loadu_ps(input + i);
        sums1 = _mm_add_ps(sums1, _mm_mul_ps(samples, _mm_load_ps(k1 + i)));
        sums2 = _mm_add_ps(sums2, _mm_mul_ps(samples, _mm_load_ps(k2 + i)));
    }

    // Linear interpolation between the two nearest kernel offsets.
    sums1 = _mm_mul_ps(sums1, _mm_set_ps1(static_cast<float>(1.0 - kernel_interpolation_factor)));
    sums2 = _mm_mul_ps(sums2, _mm_set_ps1(static_cast<float>(kernel_interpolation_factor)));
    sums1 = _mm_add_ps(sums1, sums2);

    // (lane 0 + lane 2) + (lane 1 + lane 3).
    sums2 = _mm_add_ps(_mm_movehl_ps(sums1, sums1), sums1);
    sums2 = _mm_add_ss(sums2, _mm_shuffle_ps(sums2, sums2, 1));

    float result;
    _mm_store_ss(&result, sums2);
    return result;
}

} // namespace base
