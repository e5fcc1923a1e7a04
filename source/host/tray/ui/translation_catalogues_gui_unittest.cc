// The catalogues against the sources: every marked text is in every catalogue, none is left over,
// and no translation drops or adds a placeholder, an accelerator or a tag of its source text.

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "host/tray/ui/catalogue_gui_test_support.h"

namespace host {
namespace {

// What a translation must keep of its source: the numbered arguments and %n, the HTML tags, and
// whether the text has an accelerator.
QStringList placeholders(QString text)
{
    static const QRegularExpression kArgument(R"(%(?:L?\d+|n))");
    static const QRegularExpression kTag(R"(<\s*(/?)\s*([A-Za-z][A-Za-z0-9]*)[^>]*>)");
    static const QRegularExpression kEntity(R"(&(?:[A-Za-z]+|#\d+);)");
    QStringList found;
    for (const QRegularExpressionMatch& match : kArgument.globalMatch(text))
        found.append(match.captured(0));
    for (const QRegularExpressionMatch& match : kTag.globalMatch(text))
        found.append('<' + match.captured(1) + match.captured(2).toLower() + '>');
    text.remove(kEntity);
    text.remove("&&");
    static const QRegularExpression kAccelerator(R"(&\S)");
    if (text.contains(kAccelerator))
        found.append("&");
    found.sort();
    return found;
}

TEST(TranslationCataloguesTest, HoldExactlyTheTextsTheSourcesMark)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString extracted = temp.filePath("extracted.ts");

    // The same extraction as the build's telvo_update_translations.
    QProcess lupdate;
    lupdate.setWorkingDirectory(TELVO_SOURCE_DIR);
    lupdate.start(TELVO_LUPDATE, { "-I", TELVO_SOURCE_DIR, "-locations", "none", "-no-obsolete", "-silent",
                                   QString("@") + TELVO_TRANSLATED_SOURCES, "-ts", extracted });
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QSet<QString> marked;
    for (const CatalogueMessage& message : readCatalogue(extracted))
        marked.insert(messageKey(message));
    ASSERT_FALSE(marked.isEmpty());

    const QStringList files = catalogueFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
    {
        QSet<QString> held;
        for (const CatalogueMessage& message : readCatalogue(file))
            held.insert(messageKey(message));
        for (const QString& key : marked - held)
            ADD_FAILURE() << QFileInfo(file).fileName().toStdString() << " lacks: " << key.toStdString();
        for (const QString& key : held - marked)
            ADD_FAILURE() << QFileInfo(file).fileName().toStdString()
                          << " holds a text no source has: " << key.toStdString();
    }
}

TEST(TranslationCataloguesTest, TranslationsKeepTheSourcePlaceholders)
{
    struct Case
    {
        const char* source;
        const char* translation;
        bool same;
    };
    // The rule itself, on the kinds of difference a translator makes.
    const Case kCases[] = {
        { "Connected to %1 (%2)", "Verbunden mit %1 (%2)", true },
        { "Connected to %1 (%2)", "%2: %1", true },
        { "Connected to %1 (%2)", "Verbunden mit %1", false },
        { "%n file(s)", "%n Datei(en)", true },
        { "%n file(s)", "Dateien", false },
        { "&Save", "&Speichern", true },
        { "&Save", "Speichern", false },
        { "Save", "Speichern && Schließen", true },
        { "<b>%1</b> wants to connect", "<b>%1</b> möchte sich verbinden", true },
        { "<b>%1</b> wants to connect", "%1 möchte sich verbinden", false },
        { "Tom &amp; Jerry", "Tom &amp; Jerry", true },
    };
    for (const Case& c : kCases)
        EXPECT_EQ(placeholders(c.source) == placeholders(c.translation), c.same)
            << c.source << " / " << c.translation;

    for (const QString& file : catalogueFiles())
    {
        for (const CatalogueMessage& message : readCatalogue(file))
        {
            const QStringList expected = placeholders(message.source);
            for (const QString& translation : message.translations)
            {
                EXPECT_EQ(placeholders(translation), expected)
                    << QFileInfo(file).fileName().toStdString() << ": \"" << message.source.toStdString()
                    << "\" -> \"" << translation.toStdString() << "\"";
            }
        }
    }
}

// Texts that one window shows side by side (a menu entry and the title of the window it opens)
// stay told apart in every language.
TEST(TranslationCataloguesTest, TextsShownTogetherStayDistinct)
{
    const QList<QPair<QString, QString>> kTogether = {
        { "host::HostWindow | About System", "host::SystemInfoWindow | System Information" },
    };
    for (const QString& file : catalogueFiles())
    {
        QHash<QString, QString> translations;
        for (const CatalogueMessage& message : readCatalogue(file))
            translations.insert(messageKey(message), message.translations.value(0));
        for (const auto& [one, other] : kTogether)
        {
            ASSERT_TRUE(translations.contains(one) && translations.contains(other)) << one.toStdString();
            EXPECT_NE(translations[one], translations[other])
                << QFileInfo(file).fileName().toStdString() << ": " << one.toStdString() << " / "
                << other.toStdString();
        }
    }
}

// Hebrew writes a count before the noun it counts ("1 שנייה", not "שנייה 1"), also in the singular.
TEST(TranslationCataloguesTest, HebrewCountsStandBeforeTheirNouns)
{
    static const QRegularExpression kNounThenCount(R"([\x{05D0}-\x{05EA}] %n(?=[.,:;!?)]|$))");
    int forms = 0;
    for (const CatalogueMessage& message :
         readCatalogue(QString(TELVO_TRANSLATIONS_DIR) + "/translations_he.ts"))
    {
        for (const QString& translation : message.translations)
        {
            if (!translation.contains("%n"))
                continue;
            ++forms;
            EXPECT_FALSE(kNounThenCount.match(translation).hasMatch())
                << message.source.toStdString() << " -> " << translation.toStdString();
        }
    }
    EXPECT_GT(forms, 0);
}

} // namespace
} // namespace host
