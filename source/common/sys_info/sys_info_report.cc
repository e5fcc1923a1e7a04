#include "common/sys_info/sys_info_report.h"

#include <QSaveFile>
#include <QTreeWidget>
#include <QXmlStreamWriter>

namespace common {

namespace {

const char kStyle[] = "body { font-family: Tahoma, Arial, Verdana; font-size:12px; }"
                      "h1 { font-size:14px;  }"
                      "td, th { padding:3px; border:1px solid black; }"
                      "th { font-weight:bold; }";

} // namespace

void SysInfoReport::addTree(const QString& title, const QTreeWidget* tree)
{
    if (!tree || tree->topLevelItemCount() == 0)
        return;

    Table table;
    table.title = title;
    const int columns = tree->columnCount();
    if (const QTreeWidgetItem* header = tree->headerItem())
    {
        for (int column = 0; column < columns; ++column)
            table.header.append(header->data(column, Qt::DisplayRole).toString());
    }
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        addRow(&table, tree->topLevelItem(i), columns, 0);
    tables_.append(table);
}

void SysInfoReport::addItems(const QString& title, const QList<QString>& header,
                             const QList<QTreeWidgetItem*>& items)
{
    if (items.isEmpty())
        return;

    Table table;
    table.title = title;
    table.header = header;
    for (const QTreeWidgetItem* item : items)
        addRow(&table, item, static_cast<int>(header.size()), 0);
    tables_.append(table);
}

// static
void SysInfoReport::addRow(Table* table, const QTreeWidgetItem* item, int columns, int depth)
{
    Row row;
    row.depth = depth;
    for (int column = 0; column < columns; ++column)
        row.cells.append(item->data(column, Qt::DisplayRole).toString());
    table->rows.append(row);

    for (int i = 0; i < item->childCount(); ++i)
        addRow(table, item->child(i), columns, depth + 1);
}

void SysInfoReport::write(QXmlStreamWriter* writer) const
{
    writer->writeStartElement("html");
    writer->writeStartElement("head");
    writer->writeEmptyElement("meta");
    writer->writeAttribute("http-equiv", "Content-Type");
    writer->writeAttribute("content", "text/html; charset=utf-8");
    writer->writeStartElement("style");
    writer->writeAttribute("type", "text/css");
    writer->writeCharacters(kStyle);
    writer->writeEndElement(); // style
    writer->writeTextElement("title", "Document");
    writer->writeEndElement(); // head

    writer->writeStartElement("body");
    for (qsizetype index = 0; index < tables_.size(); ++index)
    {
        const Table& table = tables_[index];
        if (!table.title.isEmpty())
            writer->writeTextElement("h1", table.title);
        else if (index != 0)
            writer->writeEmptyElement("br");

        writer->writeStartElement("table");
        writer->writeAttribute("cellspacing", "0");
        writer->writeAttribute("cellpadding", "0");
        writer->writeAttribute("border", "1");

        if (!table.header.isEmpty())
        {
            writer->writeStartElement("tr");
            for (const QString& caption : table.header)
                writer->writeTextElement("th", caption);
            writer->writeEndElement(); // tr
        }

        for (const Row& row : table.rows)
        {
            writer->writeStartElement("tr");
            for (qsizetype column = 0; column < row.cells.size(); ++column)
            {
                writer->writeStartElement("td");
                if (column == 0)
                {
                    writer->writeAttribute("style", row.depth != 0
                                                        ? QString("padding-left: %1px;").arg(15 * row.depth)
                                                        : QString("font-weight: bold;"));
                }
                writer->writeCharacters(row.cells[column]);
                writer->writeEndElement(); // td
            }
            writer->writeEndElement(); // tr
        }
        writer->writeEndElement(); // table
    }
    writer->writeEndElement(); // body
    writer->writeEndElement(); // html
}

QString SysInfoReport::toString() const
{
    QString result;
    QXmlStreamWriter writer(&result);
    writer.setAutoFormatting(false);
    write(&writer);
    return result;
}

bool SysInfoReport::save(const QString& file_path, QString* error_string) const
{
    QSaveFile file(file_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        if (error_string)
            *error_string = file.errorString();
        return false;
    }

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    write(&writer);

    if (!file.commit())
    {
        if (error_string)
            *error_string = file.errorString();
        return false;
    }
    return true;
}

} // namespace common
