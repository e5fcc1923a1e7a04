#ifndef HOST_TRAY_UI_CATALOGUE_GUI_TEST_SUPPORT_H
#define HOST_TRAY_UI_CATALOGUE_GUI_TEST_SUPPORT_H

#include <QList>
#include <QString>
#include <QStringList>

namespace host {

// One entry of a translation catalogue (.ts).
struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment;
    QStringList translations;
};

// "context | source" (with " | comment" when there is one): what a lookup is found by.
QString messageKey(const CatalogueMessage& message);
QString messageKey(const QString& context, const QString& source, const QString& comment);

QList<CatalogueMessage> readCatalogue(const QString& path);

// The catalogues of the repository, one per language.
QStringList catalogueFiles();

} // namespace host

#endif // HOST_TRAY_UI_CATALOGUE_GUI_TEST_SUPPORT_H
