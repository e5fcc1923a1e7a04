#include "common/sys_info/sys_info_report.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "testing/widgets/widget_application.h"

namespace common {
namespace {

class SysInfoReportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(::test::ensureWidgetApplication(&error)) << error;
    }
};

std::unique_ptr<QTreeWidget> smallTree()
{
    auto tree = std::make_unique<QTreeWidget>();
    tree->setHeaderLabels({ "A", "B" });
    auto* x = new QTreeWidgetItem(tree.get(), QStringList { "x", "y" });
    new QTreeWidgetItem(x, QStringList { "u", "v" });
    return tree;
}

const char kHead[] = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>"
                     "<style type=\"text/css\">body { font-family: Tahoma, Arial, Verdana; font-size:12px; "
                     "}h1 { font-size:14px;  }"
                     "td, th { padding:3px; border:1px solid black; }th { font-weight:bold; "
                     "}</style><title>Document</title></head>";

TEST_F(SysInfoReportTest, TreeBecomesOneTableWithIndentedRows)
{
    auto tree = smallTree();
    SysInfoReport report;
    report.addTree(QString(), tree.get());
    EXPECT_EQ(
        report.toString().toStdString(),
        std::string(kHead) +
            "<body><table cellspacing=\"0\" cellpadding=\"0\" border=\"1\"><tr><th>A</th><th>B</th></tr>"
            "<tr><td style=\"font-weight: bold;\">x</td><td>y</td></tr>"
            "<tr><td style=\"padding-left: 15px;\">u</td><td>v</td></tr></table></body></html>");

    SysInfoReport empty;
    QTreeWidget no_rows;
    empty.addTree("title", &no_rows);
    empty.addTree("title", nullptr);
    empty.addItems("title", { "A" }, {});
    EXPECT_TRUE(empty.tables().isEmpty());
    EXPECT_EQ(empty.toString().toStdString(), std::string(kHead) + "<body/></html>");
}

TEST_F(SysInfoReportTest, TitlesBreaksAndEscaping)
{
    QTreeWidgetItem first(QStringList { "a & <b>", "" });
    new QTreeWidgetItem(&first, QStringList { "deep" });
    first.child(0)->addChild(new QTreeWidgetItem(QStringList { "deeper" }));
    QTreeWidgetItem second(QStringList { "c" });

    SysInfoReport report;
    report.addItems(QString(), { "N<", "V>" }, { &first });
    report.addItems(QString(), {}, { &second });
    report.addItems("T & U", { "N" }, { &second });
    const QString text = report.toString();
    EXPECT_TRUE(text.contains("<body><table")) << "nothing before the first untitled table";
    EXPECT_TRUE(text.contains("</table><br/><table")) << text.toStdString();
    EXPECT_TRUE(text.contains("</table><h1>T &amp; U</h1><table")) << text.toStdString();
    EXPECT_TRUE(text.contains("<th>N&lt;</th><th>V&gt;</th>"));
    EXPECT_TRUE(text.contains("<td style=\"font-weight: bold;\">a &amp; &lt;b&gt;</td><td></td>"))
        << "an empty cell keeps both tags";
    EXPECT_TRUE(text.contains("<td style=\"padding-left: 30px;\">deeper</td>"));
    EXPECT_EQ(text.count("<br/>"), 1);
}

TEST_F(SysInfoReportTest, SavedFileParsesBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto tree = smallTree();
    SysInfoReport report;
    report.addTree("Drives & more", tree.get());
    report.addTree(QString(), tree.get());

    const QString path = dir.filePath("report.html");
    QString error;
    ASSERT_TRUE(report.save(path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Only the writer's output: no declaration, one tab of indentation per level.
    EXPECT_TRUE(bytes.startsWith("\n<html>\n\t<head>\n\t\t<meta ")) << bytes.left(60).toStdString();

    // The elements read back: name, style attribute and text.
    struct Element
    {
        QString name;
        QString style;
        QString text;
    };
    QList<Element> elements;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
    {
        if (reader.readNext() == QXmlStreamReader::StartElement)
        {
            const QString name = reader.name().toString();
            const QString style = reader.attributes().value("style").toString();
            const bool leaf = name == "td" || name == "th" || name == "h1" || name == "title";
            elements.append({ name, style, leaf ? reader.readElementText() : QString() });
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    QStringList names;
    for (const Element& element : elements)
        names.append(element.name);
    EXPECT_EQ(names.join(' ').toStdString(), "html head meta style title body h1 table tr th th tr td td tr "
                                             "td td br table tr th th tr td td tr td td");
    EXPECT_EQ(elements[6].text, "Drives & more");
    EXPECT_EQ(elements[15].text, "u");
    EXPECT_EQ(elements[15].style, "padding-left: 15px;");
    EXPECT_EQ(elements[12].style, "font-weight: bold;");

    // A directory that does not exist: an error text and no file.
    error.clear();
    EXPECT_FALSE(report.save(dir.filePath("missing/report.html"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}

} // namespace
} // namespace common
