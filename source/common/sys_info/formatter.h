#ifndef COMMON_SYS_INFO_FORMATTER_H
#define COMMON_SYS_INFO_FORMATTER_H

#include <QString>

#include <chrono>
#include <cstdint>

namespace common {

// The texts of the raw numbers of system-information replies.
class Formatter
{
public:
    // Binary multiples: "1.5 kB".
    static QString sizeToString(uint64_t size);
    // Decimal multiples: "100 Mbps".
    static QString networkSpeedToString(uint64_t speed);
    // Days, hours, minutes and seconds, from the largest part that is not 0.
    static QString delayToString(std::chrono::seconds delay);
    // Local date and time, in the system locale's short form.
    static QString timeToString(int64_t time);

private:
    Formatter() = delete;
};

} // namespace common

#endif // COMMON_SYS_INFO_FORMATTER_H
