#include "common/sys_info/sys_info_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "base/strings/bidi_isolate.h"
#include "common/sys_info/sys_info_gui_test_support.h"
#include "common/sys_info/sys_info_widget_summary.h"
#include "proto/system_info_constants.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"
#include "testing/widgets/modal_answerer.h"
#include "testing/widgets/widget_application.h"

namespace common {
namespace {

namespace si = proto::system_info;

class SysInfoViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(::test::ensureWidgetApplication(&error)) << error;
    }
};

si::SystemInfo reply(const char* category)
{
    si::SystemInfo result;
    result.mutable_header()->set_category(category);
    return result;
}

// A summary fed the computer, operating-system, processor, DMI and drives replies, every field set.
TEST_F(SysInfoViewTest, SummaryShowsEveryGroupFromTheRepliesItSaw)
{
    SysInfoWidgetSummary page;
    page.setHostVersion(QVersionNumber(3, 0, 36));
    page.setClientVersion(QVersionNumber(3, 1, 0));

    // A reply of another kind changes nothing, versions included.
    page.setSystemInfo(reply(si::kSystemInfo_Processes));
    EXPECT_EQ(page.treeWidget()->topLevelItemCount(), 0);

    si::SystemInfo computer = reply(si::kSystemInfo_Computer);
    computer.mutable_computer()->set_name("box");
    computer.mutable_computer()->set_domain("example.org");
    computer.mutable_computer()->set_workgroup("WG");
    computer.mutable_computer()->set_uptime(90061);
    page.setSystemInfo(computer);

    si::SystemInfo os = reply(si::kSystemInfo_OperatingSystem);
    os.mutable_operating_system()->set_name("Debian GNU/Linux 12");
    os.mutable_operating_system()->set_version("6.1.0");
    os.mutable_operating_system()->set_arch("x86_64");
    os.mutable_operating_system()->set_key("KEY-1");
    os.mutable_operating_system()->set_install_date(1700000000);
    page.setSystemInfo(os);

    si::SystemInfo cpu = reply(si::kSystemInfo_Processor);
    cpu.mutable_processor()->set_model("Model X");
    cpu.mutable_processor()->set_vendor("Vendor Y");
    cpu.mutable_processor()->set_packages(1);
    cpu.mutable_processor()->set_cores(8);
    cpu.mutable_processor()->set_threads(16);
    page.setSystemInfo(cpu);

    si::SystemInfo dmi = reply(si::kSystemInfo_Dmi);
    dmi.mutable_dmi()->add_baseboard()->set_manufacturer("Board Inc");
    dmi.mutable_dmi()->mutable_baseboard(0)->set_product("B-1");
    auto* bios = dmi.mutable_dmi()->add_bios();
    bios->set_vendor("Firm");
    bios->set_version("1.2");
    bios->set_release_date("01/02/2024");
    auto* dimm = dmi.mutable_dmi()->add_memory_device();
    dimm->set_present(true);
    dimm->set_location("DIMM 0");
    dimm->set_manufacturer("Mem Co");
    dimm->set_size(8ULL << 30);
    dimm->set_type("DDR4");
    dimm->set_speed(3200);
    auto* slow = dmi.mutable_dmi()->add_memory_device();
    slow->set_present(true);
    slow->set_location("DIMM 1");
    slow->set_type("DDR4");
    dmi.mutable_dmi()->add_memory_device()->set_location("DIMM 2");
    page.setSystemInfo(dmi);

    si::SystemInfo drives = reply(si::kSystemInfo_LogicalDrives);
    auto* root = drives.mutable_logical_drives()->add_drive();
    root->set_path("/");
    root->set_file_system("ext4");
    root->set_total_size(1ULL << 40);
    root->set_free_size(1536);
    drives.mutable_logical_drives()->add_drive()->set_path("/proc");
    auto* odd = drives.mutable_logical_drives()->add_drive();
    odd->set_path("/odd");
    odd->set_file_system("fuse");
    odd->set_total_size(UINT64_MAX);
    page.setSystemInfo(drives);

    const QString installed =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(1700000000), QLocale::ShortFormat);
    EXPECT_EQ(
        test::treeRows(page.treeWidget()),
        QStringList({ "Computer", "  Name | box", "  Domain | example.org", "  Workgroup | WG",
                      "  Uptime | 1 day 1 hour 1 minute 1 second", "Telvo Information",
                      "  Host Version | 3.0.36", "  Client Version | 3.1.0", "  Router Version | No",
                      "Operating System", "  Name | Debian GNU/Linux 12", "  Version | 6.1.0",
                      "  Architecture | x86_64", "  License Key | KEY-1", "  Install Date | " + installed,
                      "Motherboard", "  Manufacturer | Board Inc", "  Model | B-1", "Processor",
                      "  Model | Model X", "  Vendor | Vendor Y", "  Packages | 1", "  Cores | 8",
                      "  Threads | 16", "BIOS", "  Vendor | Firm", "  Version | 1.2", "  Date | 01/02/2024",
                      "Memory", "  DIMM 0", "    Manufacturer | Mem Co", "    Size | 8 GB", "    Type | DDR4",
                      "    Speed | 3200 MT/s", "  DIMM 1", "    Type | DDR4", "  DIMM 2",
                      "    Installed | No", "Logical Drives",
                      // Each path and value keeps its own order beside the others.
                      "  " + base::pathIsolate("/") + " (" + base::isolate("ext4") + ") | " +
                          base::isolate("1 TB") + " (" + base::isolate("1.5 kB") + " free)",
                      "  " + base::pathIsolate("/proc"),
                      "  " + base::pathIsolate("/odd") + " (" + base::isolate("fuse") + ")" }));

    // Groups share their icon with rows that have none; the speed row keeps its own.
    const QStringList icons = { "computer", "info", "memory-slot", "frequency", "hdd" };
    const QTreeWidgetItem* memory = page.treeWidget()->topLevelItem(6);
    EXPECT_EQ(test::iconName(memory->child(0)->icon(0), icons), "memory-slot");
    EXPECT_EQ(test::iconName(memory->child(0)->child(0)->icon(0), icons), "memory-slot");
    EXPECT_EQ(test::iconName(memory->child(0)->child(3)->icon(0), icons), "frequency");
    EXPECT_TRUE(memory->isExpanded());
    test::keepScreenshot(&page, "summary");
}

TEST_F(SysInfoViewTest, SummaryVersionRowsOnTheHostsOwnWindow)
{
    SysInfoWidgetSummary page;
    page.setHostVersion(QVersionNumber(3, 0, 36));
    si::SystemInfo computer = reply(si::kSystemInfo_Computer);
    computer.mutable_computer();
    page.setSystemInfo(computer);
    EXPECT_EQ(test::treeRows(page.treeWidget()),
              QStringList({ "Telvo Information", "  Host Version | 3.0.36" }));

    page.setRouterVersion(QVersionNumber(2, 1));
    page.setSystemInfo(computer);
    EXPECT_EQ(test::treeRows(page.treeWidget()).last(), "  Router Version | 2.1");
}

TEST_F(SysInfoViewTest, RefreshAsksOnceForEveryCategory)
{
    SysInfoView view;
    std::vector<std::string> asked;
    QObject::connect(&view, &SysInfoView::sig_systemInfoRequest,
                     [&asked](const si::SystemInfoRequest& request) { asked.push_back(request.category()); });
    view.onRefresh();

    std::vector<std::string> expected = { si::kSystemInfo_Computer, si::kSystemInfo_OperatingSystem,
                                          si::kSystemInfo_LogicalDrives };
    for (SysInfoWidget* page : view.pages().mid(1))
    {
        if (std::find(expected.begin(), expected.end(), page->category()) == expected.end())
            expected.push_back(page->category());
    }
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(view.pages().size(), 24);
    EXPECT_EQ(asked.size(), 25u) << "every category once; the S.M.A.R.T. page shares the drives' request";
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size());
}

TEST_F(SysInfoViewTest, RepliesReachTheirPagesAndEnableExport)
{
    SysInfoView view;
    QAction* save = view.findChild<QAction*>("action_save");
    QAction* print = view.findChild<QAction*>("action_print");
    ASSERT_TRUE(save && print);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(view.currentPage(), view.pages()[0]);

    si::SystemInfo computer = reply(si::kSystemInfo_Computer);
    computer.mutable_computer()->set_name("box");
    view.onSystemInfo(computer);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(print->isEnabled());

    // Group rows keep the current page.
    auto* categories = view.findChild<QTreeWidget*>("tree_category");
    ASSERT_TRUE(categories);
    ASSERT_EQ(categories->topLevelItemCount(), 5);
    EXPECT_EQ(categories->currentItem(), categories->topLevelItem(0));
    categories->setCurrentItem(categories->topLevelItem(1));
    EXPECT_EQ(view.currentPage(), view.pages()[0]);
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(SysInfoViewTest, SaveWritesTheCurrentPageAndReportsFailures)
{
    QTemporaryDir dir;
    SysInfoView view;
    si::SystemInfo computer = reply(si::kSystemInfo_Computer);
    computer.mutable_computer()->set_name("box & co");
    view.onSystemInfo(computer);

    auto choose = [](const QString& path) {
        return [path](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            {
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
            else
            {
                ::test::ModalAnswerer::pressButton(QMessageBox::Ok)(modal);
            }
        };
    };
    {
        ::test::ModalAnswerer answerer(choose(dir.filePath("report.html")));
        QMetaObject::invokeMethod(&view, "onSave");
        EXPECT_EQ(answerer.count(), 1);
    }
    QFile file(dir.filePath("report.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<td>box &amp; co</td>"));

    {
        ::test::ModalAnswerer answerer(choose(dir.filePath("missing/report.html")));
        QMetaObject::invokeMethod(&view, "onSave");
        ASSERT_EQ(answerer.count(), 2);
        EXPECT_TRUE(answerer.texts()[1].startsWith("Failed to save file: "))
            << answerer.texts()[1].toStdString();
    }

    // Printing that is cancelled prints nothing.
    ::test::ModalAnswerer answerer([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    QMetaObject::invokeMethod(&view, "onPrint");
    EXPECT_EQ(answerer.count(), 1);
}

QByteArray viewState(const QByteArray& splitter, int count, const QList<QByteArray>& pages)
{
    QByteArray pages_state;
    {
        QDataStream stream(&pages_state, QIODevice::WriteOnly);
        stream.setVersion(23);
        stream << static_cast<qint32>(count);
        for (const QByteArray& page : pages)
            stream << page;
    }
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream.setVersion(23);
    stream << splitter << pages_state;
    return state;
}

TEST_F(SysInfoViewTest, StateRestoresWhatCanBeRead)
{
    SysInfoView source;
    si::SystemInfo computer = reply(si::kSystemInfo_Computer);
    computer.mutable_computer()->set_name("box");
    source.onSystemInfo(computer);
    source.pages()[0]->treeWidget()->header()->resizeSection(0, 321);
    const QByteArray state = source.saveState();

    // The blob: splitter state, then the page count and one state per page.
    QDataStream stream(state);
    QByteArray splitter;
    QByteArray pages;
    stream >> splitter >> pages;
    QDataStream pages_stream(pages);
    qint32 count = 0;
    pages_stream >> count;
    EXPECT_EQ(count, source.pages().size());

    SysInfoView restored;
    restored.restoreState(state);
    EXPECT_EQ(restored.pages()[0]->treeWidget()->header()->sectionSize(0), 321);

    // More states than pages, a truncated blob and garbage restore what they can, and never crash.
    const QByteArray summary_state = source.pages()[0]->saveState();
    QList<QByteArray> many(30, summary_state);
    SysInfoView too_many;
    too_many.restoreState(viewState(splitter, 30, many));
    EXPECT_EQ(too_many.pages()[0]->treeWidget()->header()->sectionSize(0), 321);
    SysInfoView truncated;
    truncated.restoreState(state.left(state.size() / 2));
    SysInfoView garbage;
    garbage.restoreState(QByteArray("\xff\xff\xff\xff garbage", 12));
}

// Names take the width they need while the values beside them still show; on a narrow page the values
// keep at least half of it, and a name column the user has dragged stays as the user left it.
TEST_F(SysInfoViewTest, NamesLeaveTheValuesRoomAsThePageIsResized)
{
    SysInfoWidgetSummary page;
    page.resize(900, 400);
    ASSERT_TRUE(::test::showAndWait(&page));
    si::SystemInfo drives = reply(si::kSystemInfo_LogicalDrives);
    si::LogicalDrives::Drive* drive = drives.mutable_logical_drives()->add_drive();
    drive->set_path("/mnt/a/rather/long/mount/point/of/a/removable/disk");
    drive->set_file_system("ext4");
    drive->set_total_size(uint64_t(1) << 30);
    drive->set_free_size(uint64_t(1) << 29);
    page.setSystemInfo(drives);
    si::SystemInfo computer_reply = reply(si::kSystemInfo_Computer);
    computer_reply.mutable_computer()->set_name("a computer name that needs more than half of a narrow page");
    page.setSystemInfo(computer_reply);

    QTreeWidget* tree = page.treeWidget();
    QHeaderView* header = tree->header();
    const int needed = header->sectionSize(0);
    EXPECT_GT(needed, tree->fontMetrics().horizontalAdvance(QString::fromStdString(drive->path())));

    page.resize(300, 400);
    ASSERT_TRUE(::test::processEventsUntil([&] { return tree->viewport()->width() < 300; }));
    EXPECT_LE(header->sectionSize(0), tree->viewport()->width() / 2);

    page.resize(900, 400);
    ASSERT_TRUE(::test::processEventsUntil([&] { return header->sectionSize(0) == needed; }));

    header->resizeSection(0, 120);
    page.resize(600, 400);
    ASSERT_TRUE(::test::processEventsUntil([&] { return tree->viewport()->width() < 600; }));
    EXPECT_EQ(header->sectionSize(0), 120);
}

TEST_F(SysInfoViewTest, PageStateKeepsRestoredWidths)
{
    SysInfoWidgetSummary page;
    EXPECT_EQ(page.saveState().left(1), QByteArray(1, '\0')) << "never fitted";
    si::SystemInfo computer = reply(si::kSystemInfo_Computer);
    computer.mutable_computer()->set_name("a rather long computer name, longer than the column");
    page.setSystemInfo(computer);
    EXPECT_EQ(page.saveState().left(1), QByteArray(1, '\1'));

    SysInfoWidgetSummary restored;
    restored.treeWidget()->header()->resizeSection(0, 40);
    restored.restoreState(page.saveState());
    restored.treeWidget()->header()->resizeSection(0, 40);
    restored.setSystemInfo(computer);
    EXPECT_EQ(restored.treeWidget()->header()->sectionSize(0), 40) << "a restored layout is not fitted again";

    // A rejected header state changes nothing.
    SysInfoWidgetSummary rejected;
    QByteArray bad;
    QDataStream stream(&bad, QIODevice::WriteOnly);
    stream << static_cast<qint8>(1) << QByteArray("not a header");
    rejected.restoreState(bad);
    rejected.setSystemInfo(computer);
    EXPECT_EQ(rejected.saveState().left(1), QByteArray(1, '\1'));
    EXPECT_NE(rejected.treeWidget()->header()->sectionSize(0), 40);
}

} // namespace
} // namespace common
