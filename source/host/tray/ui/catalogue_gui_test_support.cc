#include "host/tray/ui/catalogue_gui_test_support.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace host {

QString messageKey(const QString& context, const QString& source, const QString& comment)
{
    return context + " | " + source + (comment.isEmpty() ? "" : " | " + comment);
}

QString messageKey(const CatalogueMessage& message)
{
    return messageKey(message.context, message.source, message.comment);
}

QList<CatalogueMessage> readCatalogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<CatalogueMessage> messages;
    QString context;
    bool plural = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        if (element == u"name")
        {
            context = xml.readElementText();
        }
        else if (element == u"message")
        {
            plural = xml.attributes().value("numerus") == u"yes";
            messages.append({ context, {}, {}, {} });
        }
        else if (messages.isEmpty())
        {
            continue;
        }
        else if (element == u"source")
        {
            messages.last().source = xml.readElementText();
        }
        else if (element == u"comment")
        {
            messages.last().comment = xml.readElementText();
        }
        else if ((element == u"translation" && !plural) || element == u"numerusform")
        {
            // A plural entry's forms are its translations; their enclosing element holds no text.
            const QString text = xml.readElementText();
            if (!text.isEmpty())
                messages.last().translations.append(text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList catalogueFiles()
{
    const QDir dir(TELVO_TRANSLATIONS_DIR);
    QStringList files;
    for (const QString& name : dir.entryList({ "*.ts" }, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

} // namespace host
