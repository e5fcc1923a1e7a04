#include "common/sys_info/formatter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace common {

namespace {

struct Unit
{
    uint64_t divisor;
    const char* name;
};

QString scaled(uint64_t value, const Unit* units, size_t count)
{
    const Unit* unit = &units[0];
    for (size_t i = 1; i < count; ++i)
    {
        if (value >= units[i].divisor)
            unit = &units[i];
    }
    const double quotient = static_cast<double>(value) / static_cast<double>(unit->divisor);
    // The interface's language decides the decimal sign, not the process's LANG (pkexec gives none).
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QString("%1 %2")
        .arg(locale.toString(quotient, 'g', 4))
        .arg(QCoreApplication::translate("Formatter", unit->name));
}

QString part(const char* text, int64_t count)
{
    return QCoreApplication::translate("Formatter", text, "", static_cast<int>(count));
}

} // namespace

// static
QString Formatter::sizeToString(uint64_t size)
{
    static const Unit kUnits[] = {
        { 1, QT_TRANSLATE_NOOP("Formatter", "B") },
        { 1ULL << 10, QT_TRANSLATE_NOOP("Formatter", "kB") },
        { 1ULL << 20, QT_TRANSLATE_NOOP("Formatter", "MB") },
        { 1ULL << 30, QT_TRANSLATE_NOOP("Formatter", "GB") },
        { 1ULL << 40, QT_TRANSLATE_NOOP("Formatter", "TB") },
    };
    return scaled(size, kUnits, std::size(kUnits));
}

// static
QString Formatter::networkSpeedToString(uint64_t speed)
{
    static const Unit kUnits[] = {
        { 1, QT_TRANSLATE_NOOP("Formatter", "bps") },
        { 1000ULL, QT_TRANSLATE_NOOP("Formatter", "Kbps") },
        { 1000000ULL, QT_TRANSLATE_NOOP("Formatter", "Mbps") },
        { 1000000000ULL, QT_TRANSLATE_NOOP("Formatter", "Gbps") },
    };
    return scaled(speed, kUnits, std::size(kUnits));
}

// static
QString Formatter::delayToString(std::chrono::seconds delay)
{
    const int64_t total = delay.count();
    const int64_t days = total / 86400;
    const int64_t hours = (total / 3600) % 24;
    const int64_t minutes = (total % 3600) / 60;
    const int64_t seconds = total % 60;

    const QString seconds_text = part(QT_TRANSLATE_N_NOOP("Formatter", "%n seconds"), seconds);
    const QString minutes_text = part(QT_TRANSLATE_N_NOOP("Formatter", "%n minutes"), minutes);
    const QString hours_text = part(QT_TRANSLATE_N_NOOP("Formatter", "%n hours"), hours);
    if (days != 0)
    {
        return QStringList { part(QT_TRANSLATE_N_NOOP("Formatter", "%n days"), days), hours_text,
                             minutes_text, seconds_text }
            .join(' ');
    }
    if (hours != 0)
        return QStringList { hours_text, minutes_text, seconds_text }.join(' ');
    if (minutes != 0)
        return QStringList { minutes_text, seconds_text }.join(' ');
    return seconds_text;
}

// static
QString Formatter::timeToString(int64_t time)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat);
}

} // namespace common
