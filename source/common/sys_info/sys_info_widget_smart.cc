#include "common/sys_info/sys_info_widget_smart.h"

#include <QAction>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

#include "base/application/theme_icons.h"
#include "common/desktop/isolated_cell_delegate.h"
#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "common/sys_info/sys_info_report.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::mk;

namespace {

constexpr uint32_t kMinValidKelvin = 173;
constexpr uint32_t kMaxValidKelvin = 473;
constexpr uint64_t kNvmeDataUnitBytes = 512000;
constexpr int kMaxTemperatureSensors = 8;

QTreeWidgetItem* mkCounter(const QString& name, const QString& value, const QString& raw)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, name);
    item->setText(1, value);
    item->setText(2, raw);
    return item;
}

QString rawToString(uint64_t value)
{
    return QString("%1").arg(value, 14, 16, QChar('0')).toUpper();
}

bool validKelvin(uint32_t kelvin)
{
    return kelvin >= kMinValidKelvin && kelvin <= kMaxValidKelvin;
}

QTreeWidget* createHealthTree(QWidget* parent, const char* name, const QStringList& header)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setDropIndicatorShown(false);
    tree->setItemDelegate(new IsolatedCellDelegate(tree));
    tree->setRootIsDecorated(false);
    tree->setHeaderLabels(header);
    return tree;
}

} // namespace

SysInfoWidgetSmart::SysInfoWidgetSmart(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoSmart");
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("splitter");
    tree_ = createHealthTree(splitter, "tree", { tr("Drive") });
    tree_health_ = createHealthTree(splitter, "tree_health", { tr("Parameter"), tr("Value") });
    splitter->addWidget(tree_);
    splitter->addWidget(tree_health_);
    splitter->setSizes({ 150, 350 });
    layout->addWidget(splitter);

    // The copy actions act on the tree whose menu was opened last; the drive list offers only the row.
    QAction* copy_row = createAction("action_copy_row", tr("Copy Row"));
    QAction* copy_name = createAction("action_copy_name", tr("Copy Name"));
    QAction* copy_value = createAction("action_copy_value", tr("Copy Value"));
    connect(copy_row, &QAction::triggered, this,
            [this]() { copyRow(menuTree() ? menuTree()->currentItem() : nullptr); });
    connect(copy_name, &QAction::triggered, this,
            [this]() { copyColumn(menuTree() ? menuTree()->currentItem() : nullptr, 0); });
    connect(copy_value, &QAction::triggered, this,
            [this]() { copyColumn(menuTree() ? menuTree()->currentItem() : nullptr, 1); });
    setContextMenu(tree_, { copy_row });
    setContextMenu(tree_health_, { copy_row, copy_name, copy_value });
    connect(tree_health_, &QTreeWidget::itemDoubleClicked, this,
            [](QTreeWidgetItem* item) { copyRow(item); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, &SysInfoWidgetSmart::onCurrentDriveChanged);
}

SysInfoWidgetSmart::~SysInfoWidgetSmart() = default;

std::string SysInfoWidgetSmart::category() const
{
    return proto::system_info::kSystemInfo_Drives;
}

void SysInfoWidgetSmart::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    tree_health_->clear();
    drives_.reset();

    const bool present = system_info.has_physical_drives();
    tree_->setEnabled(present);
    tree_health_->setEnabled(present);
    if (!present)
        return;

    drives_ = system_info.physical_drives();
    for (int i = 0; i < drives_->drive_size(); ++i)
    {
        auto* item = new QTreeWidgetItem(tree_);
        item->setIcon(0, base::themeIcon(kHddIcon));
        item->setText(0, driveTitle(i));
        item->setData(0, Qt::UserRole, i);
    }
    tree_->resizeColumnToContents(0);
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
}

void SysInfoWidgetSmart::buildReport(SysInfoReport* report)
{
    if (!drives_)
        return;
    for (int i = 0; i < drives_->drive_size(); ++i)
    {
        const QList<QTreeWidgetItem*> items = healthItems(i);
        report->addItems(driveTitle(i), healthHeader(i), items);
        qDeleteAll(items);
    }
}

QString SysInfoWidgetSmart::driveTitle(int index) const
{
    const proto::system_info::PhysicalDrives::Drive& drive = drives_->drive(index);
    return QString::fromStdString(drive.model().empty() ? drive.path() : drive.model());
}

QStringList SysInfoWidgetSmart::healthHeader(int index) const
{
    const proto::system_info::PhysicalDrives::Drive& drive = drives_->drive(index);
    if (drive.smart_attribute_size() > 0)
        return { tr("Attribute"), tr("Value"), tr("Worst"), tr("Threshold"), tr("Raw"), tr("Status") };
    if (drive.has_nvme_health())
        return { tr("Parameter"), tr("Value"), tr("Raw") };
    return { tr("Parameter"), tr("Value") };
}

QList<QTreeWidgetItem*> SysInfoWidgetSmart::healthItems(int index) const
{
    const proto::system_info::PhysicalDrives::Drive& drive = drives_->drive(index);
    if (drive.smart_attribute_size() > 0)
        return ataHealth(index);
    if (drive.has_nvme_health())
        return nvmeHealth(index);
    return { mk(tr("Health Data"), tr("Not available")) };
}

QList<QTreeWidgetItem*> SysInfoWidgetSmart::ataHealth(int index) const
{
    QList<QTreeWidgetItem*> rows;
    for (const auto& attribute : drives_->drive(index).smart_attribute())
    {
        QString status;
        if (attribute.threshold() == 0)
            status = tr("OK. Always passed");
        else if (attribute.value() > attribute.threshold())
            status = tr("OK. Value is normal");
        else if (attribute.status_flags() & 1)
            status = tr("Warning. Value is pre-failure");
        else
            status = tr("Warning. Value is not normal");

        auto* row = new QTreeWidgetItem();
        row->setText(0, QString("%1 %2").arg(QString("%1").arg(attribute.id(), 2, 16, QChar('0')).toUpper(),
                                             attributeName(attribute.id())));
        row->setText(1, QString::number(attribute.value()));
        row->setText(2, QString::number(attribute.worst_value()));
        row->setText(3, QString::number(attribute.threshold()));
        row->setText(4, QString("%1").arg(attribute.raw(), 12, 16, QChar('0')).toUpper());
        row->setText(5, status);
        rows.append(row);
    }
    return rows;
}

QList<QTreeWidgetItem*> SysInfoWidgetSmart::nvmeHealth(int index) const
{
    const auto& health = drives_->drive(index).nvme_health();
    static const char* const kWarnings[] = {
        QT_TR_NOOP("Spare capacity is below the threshold"),
        QT_TR_NOOP("Temperature is outside of the operating range"),
        QT_TR_NOOP("Reliability is degraded"),
        QT_TR_NOOP("Media is in read-only mode"),
        QT_TR_NOOP("Volatile memory backup device failed"),
        QT_TR_NOOP("Persistent memory region is unreliable"),
    };
    QStringList warnings;
    for (size_t bit = 0; bit < std::size(kWarnings); ++bit)
    {
        if (health.critical_warning() & (1u << bit))
            warnings.append(tr(kWarnings[bit]));
    }

    auto celsius = [](uint32_t kelvin) { return tr("%1 C").arg(static_cast<int64_t>(kelvin) - 273); };
    auto percent = [](uint32_t value) { return QString("%1%").arg(value); };
    auto minutes = [](uint64_t value) {
        return Formatter::delayToString(std::chrono::seconds(static_cast<int64_t>(value * 60)));
    };

    QList<QTreeWidgetItem*> rows;
    rows.append(mkCounter(tr("Critical Warning"), warnings.isEmpty() ? tr("None") : warnings.join("; "),
                          rawToString(health.critical_warning())));
    if (validKelvin(health.composite_temperature()))
    {
        rows.append(mkCounter(tr("Temperature"), celsius(health.composite_temperature()),
                              rawToString(health.composite_temperature())));
    }
    for (int i = 0; i < std::min(health.temperature_sensor_size(), kMaxTemperatureSensors); ++i)
    {
        const uint32_t kelvin = health.temperature_sensor(i);
        if (validKelvin(kelvin))
            rows.append(
                mkCounter(tr("Temperature Sensor %1").arg(i + 1), celsius(kelvin), rawToString(kelvin)));
    }
    rows.append(mkCounter(tr("Available Spare"), percent(health.available_spare()),
                          rawToString(health.available_spare())));
    rows.append(mkCounter(tr("Available Spare Threshold"), percent(health.available_spare_threshold()),
                          rawToString(health.available_spare_threshold())));
    rows.append(mkCounter(tr("Percentage Used"), percent(health.percentage_used()),
                          rawToString(health.percentage_used())));
    rows.append(mkCounter(tr("Data Read"),
                          Formatter::sizeToString(health.data_units_read() * kNvmeDataUnitBytes),
                          rawToString(health.data_units_read())));
    rows.append(mkCounter(tr("Data Written"),
                          Formatter::sizeToString(health.data_units_written() * kNvmeDataUnitBytes),
                          rawToString(health.data_units_written())));
    rows.append(mkCounter(tr("Host Read Commands"), QString::number(health.host_read_commands()),
                          rawToString(health.host_read_commands())));
    rows.append(mkCounter(tr("Host Write Commands"), QString::number(health.host_write_commands()),
                          rawToString(health.host_write_commands())));
    rows.append(mkCounter(tr("Controller Busy Time"), minutes(health.controller_busy_time()),
                          rawToString(health.controller_busy_time())));
    rows.append(mkCounter(tr("Power Cycles"), QString::number(health.power_cycles()),
                          rawToString(health.power_cycles())));
    rows.append(mkCounter(
        tr("Power-On Time"),
        Formatter::delayToString(std::chrono::seconds(static_cast<int64_t>(health.power_on_hours() * 3600))),
        rawToString(health.power_on_hours())));
    rows.append(mkCounter(tr("Unsafe Shutdowns"), QString::number(health.unsafe_shutdowns()),
                          rawToString(health.unsafe_shutdowns())));
    rows.append(mkCounter(tr("Media Errors"), QString::number(health.media_errors()),
                          rawToString(health.media_errors())));
    rows.append(mkCounter(tr("Error Log Entries"), QString::number(health.error_log_entries()),
                          rawToString(health.error_log_entries())));
    rows.append(mkCounter(tr("Warning Temperature Time"), minutes(health.warning_temperature_time()),
                          rawToString(health.warning_temperature_time())));
    rows.append(mkCounter(tr("Critical Temperature Time"), minutes(health.critical_temperature_time()),
                          rawToString(health.critical_temperature_time())));
    return rows;
}

// static
QString SysInfoWidgetSmart::attributeName(uint32_t id)
{
    static const std::map<uint32_t, const char*> kNames = {
        { 1, "Raw Read Error Rate" },
        { 2, "Throughput Performance" },
        { 3, "Spin Up Time" },
        { 4, "Start/Stop Count" },
        { 5, "Reallocated Sectors Count" },
        { 6, "Read Channel Margin" },
        { 7, "Seek Error Rate" },
        { 8, "Seek Time Performance" },
        { 9, "Power-On Hours" },
        { 10, "Spin Retry Count" },
        { 11, "Recalibration Retries" },
        { 12, "Device Power Cycle Count" },
        { 13, "Soft Read Error Rate" },
        { 22, "Current Helium Level" },
        { 170, "Available Reserved Space" },
        { 171, "Program Fail Count" },
        { 172, "Erase Fail Count" },
        { 173, "Wear Leveling Count" },
        { 174, "Unexpected Power Loss Count" },
        { 175, "Power Loss Protection Failure" },
        { 176, "Erase Fail Count" },
        { 177, "Wear Range Delta" },
        { 178, "Used Reserved Block Count" },
        { 179, "Used Reserved Block Count Total" },
        { 180, "Unused Reserved Block Count Total" },
        { 181, "Program Fail Count Total" },
        { 182, "Erase Fail Count Total" },
        { 183, "SATA Downshift Error Count" },
        { 184, "End To End Error" },
        { 185, "Head Stability" },
        { 186, "Induced Op Vibration Detection" },
        { 187, "Reported Uncorrectable Errors" },
        { 188, "Command Timeout" },
        { 189, "High Fly Writes" },
        { 190, "Temperature Difference From 100" },
        { 191, "G-Sense Error Rate" },
        { 192, "Emergency Retract Cycle Count" },
        { 193, "Load/Unload Cycle Count" },
        { 194, "Temperature" },
        { 195, "Hardware ECC Recovered" },
        { 196, "Reallocation Event Count" },
        { 197, "Current Pending Sector Count" },
        { 198, "Uncorrectable Sector Count" },
        { 199, "UltraDMA CRC Error Count" },
        { 200, "Write Error Rate" },
        { 201, "Soft Read Error Rate" },
        { 202, "Data Address Mark Errors" },
        { 203, "Run Out Cancel" },
        { 204, "Soft ECC Correction" },
        { 205, "Thermal Asperity Rate" },
        { 206, "Flying Height" },
        { 207, "Spin High Current" },
        { 208, "Spin Buzz" },
        { 209, "Offline Seek Performance" },
        { 210, "Vibration During Write" },
        { 211, "Vibration During Write" },
        { 212, "Shock During Write" },
        { 220, "Disk Shift" },
        { 221, "G-Sense Error Rate" },
        { 222, "Loaded Hours" },
        { 223, "Load/Unload Retry Count" },
        { 224, "Load Friction" },
        { 225, "Load/Unload Cycle Count" },
        { 226, "Load-In Time" },
        { 227, "Torque Amplification Count" },
        { 228, "Power-Off Retract Count" },
        { 230, "GMR Head Amplitude" },
        { 231, "Temperature" },
        { 232, "Endurance Remaining" },
        { 233, "Media Wearout Indicator" },
        { 234, "Average Erase Count" },
        { 235, "Good Block Count" },
        { 240, "Head Flying Hours" },
        { 241, "Total LBAs Written" },
        { 242, "Total LBAs Read" },
        { 243, "Total LBAs Written Expanded" },
        { 244, "Total LBAs Read Expanded" },
        { 249, "NAND Writes" },
        { 250, "Read Error Retry Rate" },
        { 251, "Minimum Spares Remaining" },
        { 252, "Newly Added Bad Flash Block" },
        { 254, "Free Fall Event Count" },
    };
    const auto it = kNames.find(id);
    return it != kNames.end() ? QString(it->second) : tr("Unknown Attribute");
}

void SysInfoWidgetSmart::onCurrentDriveChanged()
{
    tree_health_->clear();
    QTreeWidgetItem* current = tree_->currentItem();
    if (!current || !drives_)
        return;
    const int index = current->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= drives_->drive_size())
        return;

    const QStringList header = healthHeader(index);
    tree_health_->setColumnCount(static_cast<int>(header.size()));
    tree_health_->setHeaderLabels(header);
    const QList<QTreeWidgetItem*> items = healthItems(index);
    tree_health_->addTopLevelItems(items);
    const QIcon icon = base::themeIcon(kHddIcon);
    for (QTreeWidgetItem* item : items)
        item->setIcon(0, icon);
    for (int column = 0; column < tree_health_->columnCount(); ++column)
        tree_health_->resizeColumnToContents(column);
}

} // namespace common
