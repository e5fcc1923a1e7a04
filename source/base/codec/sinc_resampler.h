#ifndef BASE_CODEC_SINC_RESAMPLER_H
#define BASE_CODEC_SINC_RESAMPLER_H

#include <cstdlib>
#include <functional>
#include <memory>

namespace base {

// Converts one channel between sampling rates with a windowed-sinc filter. Input is pulled through
// the read callback, always in requests of the same size; output is produced in any amount.
//
// An output sample n stands for the input position n x ratio, so the resampler adds no delay
// beyond the silence it starts with.
class SincResampler
{
public:
    static constexpr int kKernelSize = 32;
    static constexpr int kKernelOffsetCount = 32;
    static constexpr int kKernelStorageSize = kKernelSize * (kKernelOffsetCount + 1);

    // Must write exactly |frames| floats to |destination|.
    using ReadCallback = std::function<void(int frames, float* destination)>;

    // |io_sample_rate_ratio| is the input rate divided by the output rate.
    SincResampler(double io_sample_rate_ratio, int request_frames, ReadCallback read_callback);
    ~SincResampler();

    void Resample(int frames, float* destination);
    // Forgets all input read so far.
    void Flush();

    // How many outputs a Resample call can produce with at most one read.
    int ChunkSize() const { return chunk_size_; }

private:
    struct FreeDeleter
    {
        void operator()(float* data) const { std::free(data); }
    };

    void UpdateRegions(bool second_load);
    void InitializeKernel();
    static float Convolve_SSE(const float* input, const float* k1, const float* k2,
                              double kernel_interpolation_factor);

    const double io_sample_rate_ratio_;
    double virtual_source_index_ = 0;
    bool buffer_primed_ = false;
    const ReadCallback read_callback_;
    const int request_frames_;
    int block_size_ = 0;
    int chunk_size_ = 0;
    const int input_buffer_size_;

    std::unique_ptr<float, FreeDeleter> kernel_storage_;
    std::unique_ptr<float, FreeDeleter> input_buffer_;

    float* r0_ = nullptr; // Where the next request is read to.
    float* const r1_;
    float* const r2_;
    float* r3_ = nullptr;
    float* r4_ = nullptr;

    SincResampler(const SincResampler&) = delete;
    SincResampler& operator=(const SincResampler&) = delete;
};

} // namespace base

#endif // BASE_CODEC_SINC_RESAMPLER_H
