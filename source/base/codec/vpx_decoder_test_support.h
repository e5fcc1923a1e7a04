#ifndef BASE_CODEC_VPX_DECODER_TEST_SUPPORT_H
#define BASE_CODEC_VPX_DECODER_TEST_SUPPORT_H

#include <vpx/vpx_decoder.h>

#include <string>
#include <vector>

namespace base {

class Frame;

// libvpx's own decoder, as a console would run it: checks what the encoder wrote from outside.
class VpxDecoderForTest
{
public:
    // VP8 when false.
    explicit VpxDecoderForTest(bool vp9);
    ~VpxDecoderForTest();

    VpxDecoderForTest(const VpxDecoderForTest&) = delete;
    VpxDecoderForTest& operator=(const VpxDecoderForTest&) = delete;

    bool isValid() const { return valid_; }

    // False when libvpx refuses the data or gives no picture for it.
    bool decode(const std::string& data);

    // PSNR in dB of the last decoded picture against |source| converted to I420 as a whole; 0
    // when nothing was decoded or the sizes differ.
    double psnr(const Frame& source) const;

    int width() const;
    int height() const;
    // The luma of the last decoded picture at (x, y); -1 outside it or before any picture.
    int lumaAt(int x, int y) const;

private:
    vpx_codec_ctx_t codec_ {};
    bool valid_ = false;
    vpx_image_t* image_ = nullptr;
    mutable std::vector<uint8_t> reference_;
};

} // namespace base

#endif // BASE_CODEC_VPX_DECODER_TEST_SUPPORT_H
