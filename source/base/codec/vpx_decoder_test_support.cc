#include "base/codec/vpx_decoder_test_support.h"

#include <libyuv/compare.h>
#include <libyuv/convert.h>

#include <vpx/vp8dx.h>

#include "base/desktop/frame.h"

namespace base {

VpxDecoderForTest::VpxDecoderForTest(bool vp9)
{
    valid_ = vpx_codec_dec_init(&codec_, vp9 ? vpx_codec_vp9_dx() : vpx_codec_vp8_dx(), nullptr, 0) ==
             VPX_CODEC_OK;
}

VpxDecoderForTest::~VpxDecoderForTest()
{
    if (valid_)
        vpx_codec_destroy(&codec_);
}

bool VpxDecoderForTest::decode(const std::string& data)
{
    if (vpx_codec_decode(&codec_, reinterpret_cast<const uint8_t*>(data.data()),
                         static_cast<unsigned int>(data.size()), nullptr, 0) != VPX_CODEC_OK)
    {
        return false;
    }
    vpx_codec_iter_t iter = nullptr;
    vpx_image_t* image = vpx_codec_get_frame(&codec_, &iter);
    if (!image)
        return false;
    image_ = image;
    return true;
}

int VpxDecoderForTest::width() const
{
    return image_ ? static_cast<int>(image_->d_w) : 0;
}

int VpxDecoderForTest::height() const
{
    return image_ ? static_cast<int>(image_->d_h) : 0;
}

int VpxDecoderForTest::lumaAt(int x, int y) const
{
    if (!image_ || x < 0 || y < 0 || x >= width() || y >= height())
        return -1;
    return image_->planes[VPX_PLANE_Y][static_cast<ptrdiff_t>(y) * image_->stride[VPX_PLANE_Y] + x];
}

double VpxDecoderForTest::psnr(const Frame& source) const
{
    const int w = source.size().width();
    const int h = source.size().height();
    if (!image_ || width() != w || height() != h)
        return 0;

    const int uv_w = (w + 1) / 2;
    const int uv_h = (h + 1) / 2;
    reference_.resize(static_cast<size_t>(w) * h + 2 * static_cast<size_t>(uv_w) * uv_h);
    uint8_t* y = reference_.data();
    uint8_t* u = y + static_cast<size_t>(w) * h;
    uint8_t* v = u + static_cast<size_t>(uv_w) * uv_h;
    libyuv::ARGBToI420(source.frameData(), source.stride(), y, w, u, uv_w, v, uv_w, w, h);

    return libyuv::I420Psnr(y, w, u, uv_w, v, uv_w, image_->planes[VPX_PLANE_Y], image_->stride[VPX_PLANE_Y],
                            image_->planes[VPX_PLANE_U], image_->stride[VPX_PLANE_U],
                            image_->planes[VPX_PLANE_V], image_->stride[VPX_PLANE_V], w, h);
}

} // namespace base
