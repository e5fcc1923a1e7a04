#include "base/system_info/printers_and_power.h"

#include <QHash>

namespace base {

namespace {

using proto::system_info::PowerOptions;

QString toolOutput(const SystemFiles& files, const QStringList& arguments, const char* program = "lpstat")
{
    return QString::fromUtf8(files.run(program, arguments).value_or(QByteArray()));
}

quint64 number(const QString& text)
{
    return text.toULongLong();
}

// Energy in mWh, from the energy attribute (uWh) or from the charge attribute (uAh) and the
// battery's voltage, so that every battery reports one unit.
uint32_t energy(const SystemFiles& files, const QString& path, const char* energy_name,
                const char* charge_name)
{
    const QString energy_text = files.attribute(path + '/' + energy_name);
    if (!energy_text.isEmpty())
        return static_cast<uint32_t>(number(energy_text) / 1000);
    const quint64 charge = number(files.attribute(path + '/' + charge_name));
    quint64 voltage = number(files.attribute(path + "/voltage_min_design"));
    if (voltage == 0)
        voltage = number(files.attribute(path + "/voltage_now"));
    // uAh x uV = 1e-12 Wh; in mWh that is a division by 1e9.
    return static_cast<uint32_t>(static_cast<unsigned __int128>(charge) * voltage / 1000000000u);
}

} // namespace

QString PrintersAndPower::cupsOption(const QString& options, const QString& name)
{
    const qsizetype start = options.indexOf(name + '=');
    if (start < 0)
        return QString();
    const qsizetype value = start + name.size() + 1;
    if (value >= options.size())
        return QString();
    if (options[value] == '\'')
    {
        const qsizetype end = options.indexOf('\'', value + 1);
        return end < 0 ? QString() : options.mid(value + 1, end - value - 1);
    }
    const qsizetype end = options.indexOf(' ', value);
    return end < 0 ? options.mid(value) : options.mid(value, end - value);
}

void PrintersAndPower::fillPrinters(const SystemFiles& files, proto::system_info::Printers* printers)
{
    const QString default_output = toolOutput(files, { "-d" });
    const qsizetype colon = default_output.indexOf(':');
    const QString default_name = colon < 0 ? QString() : default_output.mid(colon + 1).trimmed();

    QHash<QString, uint32_t> jobs;
    for (const QString& line : toolOutput(files, { "-o" }).split('\n'))
    {
        const QString job = line.trimmed().section(' ', 0, 0);
        const qsizetype dash = job.lastIndexOf('-');
        if (dash >= 1)
            ++jobs[job.left(dash)];
    }

    for (const QString& line : toolOutput(files, { "-e" }).split('\n'))
    {
        const QString name = line.trimmed();
        if (name.isEmpty())
            continue;
        const QString options = toolOutput(files, { "-p", name }, "lpoptions").trimmed();
        proto::system_info::Printers_Printer* printer = printers->add_printer();
        printer->set_name(name.toStdString());
        printer->set_port(cupsOption(options, "device-uri").toStdString());
        printer->set_driver(cupsOption(options, "printer-make-and-model").toStdString());
        printer->set_is_shared(cupsOption(options, "printer-is-shared") == QLatin1String("true"));
        printer->set_is_default(name == default_name);
        printer->set_jobs_count(jobs.value(name));
    }
}

void PrintersAndPower::fillPowerOptions(const SystemFiles& files, PowerOptions* power)
{
    const QString root = QStringLiteral("/sys/class/power_supply");
    bool mains_online = false;
    QStringList batteries;
    for (const QString& entry : files.entries(root))
    {
        const QString path = root + '/' + entry;
        const QString type = files.attribute(path + "/type");
        if (type == QLatin1String("Mains"))
        {
            if (files.attribute(path + "/online") == QLatin1String("1"))
                mains_online = true;
        }
        else if (type == QLatin1String("Battery"))
        {
            if (files.attribute(path + "/scope") != QLatin1String("Device"))
                batteries.append(entry);
        }
    }

    for (const QString& entry : batteries)
    {
        const QString path = root + '/' + entry;
        const QString status = files.attribute(path + "/status");
        const QString level = files.attribute(path + "/capacity_level");
        bool ok = false;
        const uint capacity = files.attribute(path + "/capacity").toUInt(&ok);
        const bool on_line = status == QLatin1String("Charging") || status == QLatin1String("Full") ||
                             status == QLatin1String("Not charging");

        if (power->battery_life_percent() == 0 && ok)
            power->set_battery_life_percent(capacity);
        if (power->battery_status() == PowerOptions::BATTERY_STATUS_UNKNOWN)
        {
            if (status == QLatin1String("Charging"))
                power->set_battery_status(PowerOptions::BATTERY_STATUS_CHARGING);
            else if (level == QLatin1String("Critical"))
                power->set_battery_status(PowerOptions::BATTERY_STATUS_CRITICAL);
            else if (level == QLatin1String("Low"))
                power->set_battery_status(PowerOptions::BATTERY_STATUS_LOW);
            else
                power->set_battery_status(PowerOptions::BATTERY_STATUS_HIGH);
        }
        if (power->power_source() == PowerOptions::POWER_SOURCE_UNKNOWN)
        {
            if (status == QLatin1String("Discharging"))
                power->set_power_source(PowerOptions::POWER_SOURCE_DC_BATTERY);
            else if (on_line)
                power->set_power_source(PowerOptions::POWER_SOURCE_AC_LINE);
        }

        proto::system_info::PowerOptions_Battery* battery = power->add_battery();
        battery->set_device_name(files.attribute(path + "/model_name").toStdString());
        battery->set_manufacturer(files.attribute(path + "/manufacturer").toStdString());
        const QString serial = files.attribute(path + "/serial_number");
        battery->set_serial_number(serial.toStdString());
        battery->set_unique_id((serial.isEmpty() ? entry : serial).toStdString());
        battery->set_type(files.attribute(path + "/technology").toStdString());
        bool voltage_ok = false;
        const uint voltage = files.attribute(path + "/voltage_now").toUInt(&voltage_ok);
        battery->set_voltage(voltage_ok ? voltage / 1000 : 0);
        const QString temperature = files.attribute(path + "/temp");
        if (!temperature.isEmpty())
            battery->set_temperature(QString::number(temperature.toInt() / 10.0, 'g', 6).toStdString());
        battery->set_design_capacity(energy(files, path, "energy_full_design", "charge_full_design"));
        battery->set_full_charged_capacity(energy(files, path, "energy_full", "charge_full"));
        battery->set_current_capacity(energy(files, path, "energy_now", "charge_now"));
        if (battery->design_capacity() != 0 && battery->design_capacity() >= battery->full_charged_capacity())
        {
            battery->set_depreciation(
                100 - static_cast<uint32_t>(static_cast<uint64_t>(battery->full_charged_capacity()) * 100 /
                                            battery->design_capacity()));
        }
        uint32_t state = 0;
        if (status == QLatin1String("Charging"))
            state |= 1;
        else if (status == QLatin1String("Discharging"))
            state |= 4;
        if (level == QLatin1String("Critical"))
            state |= 2;
        if (mains_online || on_line)
            state |= 8;
        battery->set_state(state);
    }

    if (batteries.isEmpty())
        power->set_battery_status(PowerOptions::BATTERY_STATUS_NO_BATTERY);
    if (power->power_source() == PowerOptions::POWER_SOURCE_UNKNOWN && mains_online)
        power->set_power_source(PowerOptions::POWER_SOURCE_AC_LINE);
}

} // namespace base
