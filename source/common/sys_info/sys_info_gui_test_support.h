#ifndef COMMON_SYS_INFO_SYS_INFO_GUI_TEST_SUPPORT_H
#define COMMON_SYS_INFO_SYS_INFO_GUI_TEST_SUPPORT_H

#include <QIcon>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QWidget;

namespace common::test {

// The rows of |tree|, depth first: two blanks of indentation per level, then the columns joined by
// " | ", without the trailing empty columns.
QStringList treeRows(const QTreeWidget* tree);

// The icon resource that a row of |tree| shows in column 0, matched by rendering: the name of the
// first of |names| (":/img/<name>.svg") whose icon looks the same, or empty.
QString iconName(const QIcon& icon, const QStringList& names);

// The directory of the pictures and reports that tests keep for the reader, in the build tree.
QString outputDirectory();

// Shows |page| at a readable size and writes its picture as <name>.png into outputDirectory().
void keepScreenshot(QWidget* page, const QString& name);

} // namespace common::test

#endif // COMMON_SYS_INFO_SYS_INFO_GUI_TEST_SUPPORT_H
