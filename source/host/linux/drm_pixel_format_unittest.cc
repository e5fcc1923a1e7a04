#include "host/linux/drm_pixel_format.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"

namespace host {

namespace {

uint32_t fourcc(const char* code)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) | static_cast<uint32_t>(code[1]) << 8 |
           static_cast<uint32_t>(code[2]) << 16 | static_cast<uint32_t>(code[3]) << 24;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

} // namespace

TEST(DrmPixelFormatTest, ConvertsEveryLayoutToBgra)
{
    // One pixel of red 0x11, green 0x22, blue 0x33, alpha 0x44 (10-bit layouts: red full, green
    // none, blue 0x2AA, alpha 3) in each layout, as its bytes lie in memory.
    struct Case
    {
        const char* code;
        QByteArray pixel;
        QByteArray bgra;
    } cases[] = {
        { "AR24", bytes({ 0x33, 0x22, 0x11, 0x44 }), bytes({ 0x33, 0x22, 0x11, 0x44 }) },
        { "XR24", bytes({ 0x33, 0x22, 0x11, 0x44 }), bytes({ 0x33, 0x22, 0x11, 0x44 }) },
        { "AB24", bytes({ 0x11, 0x22, 0x33, 0x44 }), bytes({ 0x33, 0x22, 0x11, 0x44 }) },
        { "XB24", bytes({ 0x11, 0x22, 0x33, 0x44 }), bytes({ 0x33, 0x22, 0x11, 0x44 }) },
        { "RA24", bytes({ 0x44, 0x33, 0x22, 0x11 }), bytes({ 0x33, 0x22, 0x11, 0x44 }) },
        { "RX24", bytes({ 0x44, 0x33, 0x22, 0x11 }), bytes({ 0x33, 0x22, 0x11, 0x44 }) },
        { "BA24", bytes({ 0x44, 0x11, 0x22, 0x33 }), bytes({ 0x33, 0x22, 0x11, 0x44 }) },
        { "BX24", bytes({ 0x44, 0x11, 0x22, 0x33 }), bytes({ 0x33, 0x22, 0x11, 0x44 }) },
        // 3 << 30 | 0x3FF << 20 | 0x2AA
        { "AR30", bytes({ 0xAA, 0x02, 0xF0, 0xFF }), bytes({ 0xAA, 0x00, 0xFF, 0xFF }) },
        { "XR30", bytes({ 0xAA, 0x02, 0xF0, 0xFF }), bytes({ 0xAA, 0x00, 0xFF, 0xFF }) },
        // 3 << 30 | 0x2AA << 20 | 0x3FF
        { "AB30", bytes({ 0xFF, 0x03, 0xA0, 0xEA }), bytes({ 0xAA, 0x00, 0xFF, 0xFF }) },
        { "XB30", bytes({ 0xFF, 0x03, 0xA0, 0xEA }), bytes({ 0xAA, 0x00, 0xFF, 0xFF }) },
        // Red 31 of 5 bits: 0xF800.
        { "RG16", bytes({ 0x00, 0xF8 }), bytes({ 0x00, 0x00, 0xFF, 0xFF }) },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(DrmPixelFormat::isSupported(fourcc(c.code)));
        EXPECT_EQ(DrmPixelFormat::bytesPerPixel(fourcc(c.code)), c.pixel.size());
        QByteArray out(4, 0);
        ASSERT_TRUE(DrmPixelFormat::toBgra(reinterpret_cast<const uint8_t*>(c.pixel.constData()),
                                           static_cast<int>(c.pixel.size()), fourcc(c.code), QSize(1, 1),
                                           reinterpret_cast<uint8_t*>(out.data()), 4));
        EXPECT_EQ(out.toHex(' '), c.bgra.toHex(' '));
    }
}

TEST(DrmPixelFormatTest, UnsupportedCodeIsLoggedInHexadecimal)
{
    base::ScopedLogCapture log;
    for (const char* code : { "NV12", "AR12", "XR48" })
        EXPECT_FALSE(DrmPixelFormat::isSupported(fourcc(code))) << code;
    EXPECT_EQ(DrmPixelFormat::bytesPerPixel(fourcc("NV12")), 0);

    uint8_t pixel[4] = {};
    uint8_t out[4] = {};
    EXPECT_FALSE(DrmPixelFormat::toBgra(pixel, 4, fourcc("NV12"), QSize(1, 1), out, 4));
    EXPECT_EQ(log.takeCount("Unsupported pixel format: 0x3231564e"), 1);
}

TEST(DrmPixelFormatTest, NegativeStrideFlipsTheImage)
{
    // Two rows of "XB24": the first red, the second blue.
    const uint8_t rows[2][4] = { { 0xFF, 0, 0, 0xFF }, { 0, 0, 0xFF, 0xFF } };
    uint8_t out[2][4] = {};
    ASSERT_TRUE(DrmPixelFormat::toBgra(rows[1], -4, fourcc("XB24"), QSize(1, 2), out[0], 4));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out), 8).toHex(' '), "ff 00 00 ff 00 00 ff ff");
}

} // namespace host
