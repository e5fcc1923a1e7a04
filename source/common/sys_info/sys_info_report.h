#ifndef COMMON_SYS_INFO_SYS_INFO_REPORT_H
#define COMMON_SYS_INFO_SYS_INFO_REPORT_H

#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QXmlStreamWriter;

namespace common {

// Tables of a viewer page, written as one small XHTML document for saving and printing.
class SysInfoReport
{
public:
    struct Row
    {
        QList<QString> cells;
        int depth = 0;
    };

    struct Table
    {
        QString title;
        QList<QString> header;
        QList<Row> rows;
    };

    // One table of every item of |tree|, depth first; nothing for a null or empty tree.
    void addTree(const QString& title, const QTreeWidget* tree);
    // One table of |items| and their children under |header|; nothing for no items.
    void addItems(const QString& title, const QList<QString>& header, const QList<QTreeWidgetItem*>& items);
    static void addRow(Table* table, const QTreeWidgetItem* item, int columns, int depth);

    const QList<Table>& tables() const { return tables_; }

    void write(QXmlStreamWriter* writer) const;
    // Without line breaks or indentation.
    QString toString() const;
    // Replaces the file only once the whole document is written; |error_string| (may be null) gets
    // the file's error text on failure.
    bool save(const QString& file_path, QString* error_string) const;

private:
    QList<Table> tables_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_REPORT_H
