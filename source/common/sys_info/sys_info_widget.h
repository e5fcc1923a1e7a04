#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_H

#include <QList>
#include <QUrl>
#include <QWidget>

#include <string>
#include <vector>

#include "proto/system_info.pb.h"

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

namespace common {

class SysInfoReport;

// One page of the system-information viewer: the category it shows, the requests it needs, how it
// fills its tree from a reply, how it goes into the report, and its saved column layout. The base
// also gives every page the same copying, web search and column fitting.
class SysInfoWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr char kBoxImportantIcon[] = ":/img/box-important.svg";
    static constexpr char kCancelIcon[] = ":/img/cancel.svg";
    static constexpr char kCertificateIcon[] = ":/img/certificate.svg";
    static constexpr char kCheckIcon[] = ":/img/check.svg";
    static constexpr char kComputerCaseIcon[] = ":/img/computer-case.svg";
    static constexpr char kComputerIcon[] = ":/img/computer.svg";
    static constexpr char kConnectedIcon[] = ":/img/connected.svg";
    static constexpr char kDayViewIcon[] = ":/img/day-view.svg";
    static constexpr char kElectricalIcon[] = ":/img/electrical.svg";
    static constexpr char kElectricityIcon[] = ":/img/electricity.svg";
    static constexpr char kFanIcon[] = ":/img/fan.svg";
    static constexpr char kFeatureIcon[] = ":/img/feature.svg";
    static constexpr char kFileDocumentIcon[] = ":/img/file-document.svg";
    static constexpr char kFlowChartIcon[] = ":/img/flow-chart.svg";
    static constexpr char kFolderIcon[] = ":/img/folder.svg";
    static constexpr char kFrequencyIcon[] = ":/img/frequency.svg";
    static constexpr char kGearIcon[] = ":/img/gear.svg";
    static constexpr char kHddIcon[] = ":/img/hdd.svg";
    static constexpr char kHeartMonitorIcon[] = ":/img/heart-monitor.svg";
    static constexpr char kHighImportanceIcon[] = ":/img/high-importance.svg";
    static constexpr char kImacIcon[] = ":/img/imac.svg";
    static constexpr char kInfoIcon[] = ":/img/info.svg";
    static constexpr char kIntegratedCircuitIcon[] = ":/img/integrated-circuit.svg";
    static constexpr char kLockIcon[] = ":/img/lock.svg";
    static constexpr char kLockedUserIcon[] = ":/img/locked-user.svg";
    static constexpr char kLogIcon[] = ":/img/log.svg";
    static constexpr char kMemoryIcon[] = ":/img/memory.svg";
    static constexpr char kMemorySlotIcon[] = ":/img/memory-slot.svg";
    static constexpr char kMicrochipIcon[] = ":/img/microchip.svg";
    static constexpr char kMotherboardIcon[] = ":/img/motherboard.svg";
    static constexpr char kNasIcon[] = ":/img/nas.svg";
    static constexpr char kNetworkCardIcon[] = ":/img/network-card.svg";
    static constexpr char kOperatingSystemIcon[] = ":/img/operating-system.svg";
    static constexpr char kPrinterIcon[] = ":/img/printer.svg";
    static constexpr char kProcessorIcon[] = ":/img/processor.svg";
    static constexpr char kPs2MaleIcon[] = ":/img/ps-2-male.svg";
    static constexpr char kRestartIcon[] = ":/img/restart.svg";
    static constexpr char kSoftwareIcon[] = ":/img/software.svg";
    static constexpr char kTemperatureIcon[] = ":/img/temperature.svg";
    static constexpr char kUserAccountIcon[] = ":/img/user-account.svg";
    static constexpr char kUserIcon[] = ":/img/user.svg";
    static constexpr char kVideoCardIcon[] = ":/img/video-card.svg";
    static constexpr char kVirtualMachineIcon[] = ":/img/virtual-machine.svg";
    explicit SysInfoWidget(QWidget* parent);
    ~SysInfoWidget() override;

    // The category whose replies the page shows; empty for the summary.
    virtual std::string category() const = 0;
    // One request of category() (none when it is empty).
    virtual std::vector<proto::system_info::SystemInfoRequest> requests() const;
    virtual void setSystemInfo(const proto::system_info::SystemInfo& system_info) = 0;
    virtual QTreeWidget* treeWidget() = 0;
    // One untitled table of the tree.
    virtual void buildReport(SysInfoReport* report);
    // The fitted flag and the tree's header state; empty without a tree.
    virtual QByteArray saveState() const;
    virtual void restoreState(const QByteArray& state);

    // The address of a web search for |text|.
    static QUrl searchUrl(const QString& text);
    // False in a privileged process: a browser is never started as root from the viewer.
    static bool webSearchAllowed();

signals:
    void sig_systemInfoRequest(const proto::system_info::SystemInfoRequest& request);

protected:
    // Resizes the first |count| columns to their contents, until a restored layout or the user takes
    // over. Beside a column of values the names leave the values the room they need, or at least
    // half of the width shown, at the size the page opens and each time it is resized.
    void fitColumns(int count);
    bool eventFilter(QObject* watched, QEvent* event) override;
    static void copyRow(QTreeWidgetItem* item);
    static void copyColumn(QTreeWidgetItem* item, int column);
    static void searchInGoogle(const QString& text);

    // The form that most pages share: the tree "tree" with |header|, filling the page, with the
    // custom context menu and the drop indicator off.
    QTreeWidget* createTree(const QStringList& header);
    // The tree of a parameter/value page: "Parameter" and "Value" columns, with the Copy Row, Copy
    // Name and Copy Value menu.
    QTreeWidget* createParameterTree();
    // The table of a list page: flat rows sorted by a click on a header, columns |widths| pixels
    // wide. |actions| gets "Copy Row" and "Copy Value", which copies the cell of the column that the
    // pointer entered last (the first column until then).
    QTreeWidget* createListTree(const QStringList& header, const QList<int>& widths,
                                QList<QAction*>* actions);
    void configureListTree(QTreeWidget* tree, const QList<int>& widths, QList<QAction*>* actions);
    // Appends a row of |cells| with |icon| in the first column.
    static void addListRow(QTreeWidget* tree, const QIcon& icon, const QStringList& cells);
    // An action of the page's menu; |object_name| names it for style sheets and tests.
    QAction* createAction(const char* object_name, const QString& text);
    // The standard copy actions of a page: "Copy Row" and "Copy Value" (of |value_column|), with
    // "Copy Name" between them when |with_name| (parameter/value pages). A double click copies the
    // row. They act on the current item of |tree|.
    QList<QAction*> createCopyActions(QTreeWidget* tree, bool with_name, int value_column);
    // Runs a menu of |actions| (null: a separator) for the item of |tree| at |pos|, made current.
    void showContextMenu(QTreeWidget* tree, const QPoint& pos, const QList<QAction*>& actions);
    // The tree whose menu was opened last (pages with two trees copy from it); null before.
    QTreeWidget* menuTree() const { return menu_tree_; }
    // Wires the tree's context-menu request to showContextMenu() with |actions|.
    void setContextMenu(QTreeWidget* tree, const QList<QAction*>& actions);

private:
    void applyFittedWidths();

    bool fitted_ = false;
    bool restored_ = false;
    // The fitted columns' widths for their contents; empty once the user has resized one.
    QList<int> content_widths_;
    // What the values of a page of names and values need; 0 on other pages.
    int value_width_ = 0;
    QWidget* watched_viewport_ = nullptr;
    bool applying_widths_ = false;
    QTreeWidget* menu_tree_ = nullptr;
    int entered_column_ = 0;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_H
