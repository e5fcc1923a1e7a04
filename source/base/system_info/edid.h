#ifndef BASE_SYSTEM_INFO_EDID_H
#define BASE_SYSTEM_INFO_EDID_H

#include <QByteArray>

#include <cstdint>
#include <string>

namespace base {

// The 128-byte base block of a display's EDID (structure versions 1.x). Extension blocks are kept
// but never read, so a damaged extension does not lose the monitor.
class Edid
{
public:
    explicit Edid(const QByteArray& data);

    bool isValid() const { return valid_; }

    // Every accessor below needs a valid EDID.
    std::string getManufacturerSignature() const;
    std::string manufacturerName() const;
    std::string monitorId() const;
    std::string monitorName() const;
    std::string serialNumber() const;
    int edidVersion() const { return byte(18); }
    int edidRevision() const { return byte(19); }
    int weekOfManufacture() const;
    int yearOfManufacture() const { return byte(17) + 1990; }
    int maxHorizontalImageSize() const { return byte(21); }
    int maxVerticalImageSize() const { return byte(22); }
    int horizontalResolution() const;
    int verticalResolution() const;
    int minVerticalRate() const { return rangeLimit(5); }
    int maxVerticalRate() const { return rangeLimit(6); }
    int minHorizontalRate() const { return rangeLimit(7); }
    int maxHorizontalRate() const { return rangeLimit(8); }
    int maxSupportedPixelClock() const { return rangeLimit(9) * 10; }
    // 0 analog, 1 digital.
    int inputSignalType() const { return byte(20) >> 7; }
    int featureSupport() const { return byte(24); }
    int estabilishedTimings1() const { return byte(35); }
    int estabilishedTimings2() const { return byte(36); }
    int manufacturersTimings() const { return byte(37); }
    double gamma() const;
    double pixelClock() const;

    static constexpr int standardTimingsCount() { return 8; }
    bool standardTimings(int index, int* width, int* height, int* frequency) const;

    static constexpr int kDetailedTiming = -2;
    static constexpr int kSerialNumber = 0xFF;
    static constexpr int kMonitorName = 0xFC;
    static constexpr int kRangeLimits = 0xFD;
    // The first of the four 18-byte descriptors of |type|; null without one.
    const uint8_t* getDescriptor(int type) const;

private:
    int byte(int offset) const { return static_cast<uint8_t>(data_[offset]); }
    int rangeLimit(int offset) const;
    std::string descriptorText(int type) const;

    QByteArray data_;
    bool valid_ = false;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_EDID_H
