#include "base/codec/tone_test_support.h"

#include <cmath>
#include <cstring>

namespace base {

namespace {

struct SineFit
{
    double amplitude = 0;
    double residual_power = 0;
};

// Least-squares fit of a sin + b cos + c at |frequency|.
SineFit fitSine(const std::vector<double>& samples, int sampling_rate, double frequency)
{
    double ss = 0, cc = 0, sc = 0, s1 = 0, c1 = 0, ys = 0, yc = 0, y1 = 0;
    const double n = static_cast<double>(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const double phase = 2 * M_PI * frequency * static_cast<double>(i) / sampling_rate;
        const double s = std::sin(phase);
        const double c = std::cos(phase);
        ss += s * s;
        cc += c * c;
        sc += s * c;
        s1 += s;
        c1 += c;
        ys += samples[i] * s;
        yc += samples[i] * c;
        y1 += samples[i];
    }

    // Normal equations of the 3x3 system, solved by Cramer's rule.
    const double m[3][3] = { { ss, sc, s1 }, { sc, cc, c1 }, { s1, c1, n } };
    const double r[3] = { ys, yc, y1 };
    auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    double solution[3] = {};
    for (int k = 0; k < 3; ++k)
    {
        double mk[3][3];
        memcpy(mk, m, sizeof(m));
        for (int row = 0; row < 3; ++row)
            mk[row][k] = r[row];
        solution[k] = d == 0 ? 0 : det(mk) / d;
    }

    SineFit fit;
    fit.amplitude = std::hypot(solution[0], solution[1]);
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const double phase = 2 * M_PI * frequency * static_cast<double>(i) / sampling_rate;
        const double error =
            samples[i] - (solution[0] * std::sin(phase) + solution[1] * std::cos(phase) + solution[2]);
        fit.residual_power += error * error;
    }
    fit.residual_power /= n;
    return fit;
}

} // namespace

std::string sinePcm(int sampling_rate, const std::vector<double>& frequencies, double amplitude, int frames,
                    int first_frame)
{
    const size_t channels = frequencies.size();
    std::string pcm(static_cast<size_t>(frames) * channels * sizeof(int16_t), '\0');
    auto* samples = reinterpret_cast<int16_t*>(pcm.data());
    for (int i = 0; i < frames; ++i)
    {
        for (size_t c = 0; c < channels; ++c)
        {
            const double t = static_cast<double>(first_frame + i) / sampling_rate;
            samples[static_cast<size_t>(i) * channels + c] = static_cast<int16_t>(
                std::lround(amplitude * 32767 * std::sin(2 * M_PI * frequencies[c] * t)));
        }
    }
    return pcm;
}

std::vector<double> channelOf(const std::vector<int16_t>& interleaved, int channels, int channel)
{
    std::vector<double> samples;
    samples.reserve(interleaved.size() / static_cast<size_t>(channels));
    for (size_t i = static_cast<size_t>(channel); i < interleaved.size(); i += static_cast<size_t>(channels))
        samples.push_back(interleaved[i] / 32768.0);
    return samples;
}

std::vector<double> channelOf(const std::string& interleaved_pcm, int channels, int channel)
{
    std::vector<int16_t> interleaved(interleaved_pcm.size() / sizeof(int16_t));
    memcpy(interleaved.data(), interleaved_pcm.data(), interleaved.size() * sizeof(int16_t));
    return channelOf(interleaved, channels, channel);
}

ToneMeasurement measureTone(const std::vector<double>& samples, int sampling_rate)
{
    ToneMeasurement measurement;
    if (samples.size() < 2)
        return measurement;

    double first_crossing = -1;
    double last_crossing = -1;
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i)
    {
        if (samples[i - 1] < 0 && samples[i] >= 0)
        {
            const double at = static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
            if (first_crossing < 0)
                first_crossing = at;
            last_crossing = at;
            ++crossings;
        }
    }
    if (crossings < 2)
        return measurement;

    measurement.frequency = (crossings - 1) * sampling_rate / (last_crossing - first_crossing);

    const SineFit fit = fitSine(samples, sampling_rate, measurement.frequency);
    measurement.amplitude = fit.amplitude;
    const double signal_power = fit.amplitude * fit.amplitude / 2;
    measurement.snr_db = fit.residual_power > 0 ? 10 * std::log10(signal_power / fit.residual_power) : 200;
    return measurement;
}

double amplitudeAt(const std::vector<double>& samples, int sampling_rate, double frequency)
{
    return fitSine(samples, sampling_rate, frequency).amplitude;
}

} // namespace base
