#include "common/sys_info/sys_info_gui_test_support.h"

#include <QIcon>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "base/application/theme_icons.h"
#include "testing/widgets/widget_application.h"

namespace common::test {

namespace {

void addRows(const QTreeWidgetItem* item, int depth, int columns, QStringList* rows)
{
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells.append(item->text(column));
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    rows->append(QString(depth * 2, ' ') + cells.join(" | "));
    for (int i = 0; i < item->childCount(); ++i)
        addRows(item->child(i), depth + 1, columns, rows);
}

} // namespace

QStringList treeRows(const QTreeWidget* tree)
{
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        addRows(tree->topLevelItem(i), 0, tree->columnCount(), &rows);
    return rows;
}

QString iconName(const QIcon& icon, const QStringList& names)
{
    if (icon.isNull())
        return QString();
    const QImage image = icon.pixmap(16, 16).toImage();
    for (const QString& name : names)
    {
        if (base::themeIcon(":/img/" + name + ".svg").pixmap(16, 16).toImage() == image)
            return name;
    }
    return QString();
}

QString outputDirectory()
{
#if defined(TELVO_TEST_OUTPUT_DIR)
    return QString(TELVO_TEST_OUTPUT_DIR) + "/sys_info";
#else
    return QString();
#endif
}

void keepScreenshot(QWidget* page, const QString& name)
{
    page->resize(900, 600);
    ASSERT_TRUE(::test::showAndWait(page));
    EXPECT_TRUE(::test::saveScreenshot(page, outputDirectory(), name)) << outputDirectory().toStdString();
}

} // namespace common::test
