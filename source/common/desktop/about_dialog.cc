#include "common/desktop/about_dialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <asio/version.hpp>
#include <curl/curl.h>
#include <enet/enet.h>
#include <google/protobuf/stubs/common.h>
#include <libyuv/version.h>
#include <openssl/crypto.h>
#include <opus/opus.h>
#include <sqlite3.h>
#include <vpx/vpx_codec.h>
#include <zstd.h>

#include "base/application/gui_application.h"
#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "base/strings/bidi_isolate.h"
#include "base/version_constants.h"
#include "common/desktop/product_links.h"
#include "common/desktop/window_placement.h"

#ifndef TELVO_SOURCE_DATE
#define TELVO_SOURCE_DATE "unknown"
#define TELVO_SOURCE_TIME "unknown"
#endif
#ifndef TELVO_GIT_BRANCH
#define TELVO_GIT_BRANCH "unknown"
#endif
#ifndef TELVO_GIT_COMMIT
#define TELVO_GIT_COMMIT "0000000000000000000000000000000000000000"
#endif

namespace common {

namespace {

const char kGplLink[] = "https://www.gnu.org/licenses/gpl-3.0.html";
const char kGplTranslationLink[] = "https://www.gnu.org/licenses/translations.html";

const char* const kThirdParty[] = {
    "asio: Copyright (c) Christopher M. Kohlhoff; Boost Software License 1.0",
    "curl: Copyright (c) Daniel Stenberg and contributors; curl license",
    "enet: Copyright (c) Lee Salzman; MIT license",
    "libvpx: Copyright (c) the WebM project authors; BSD 3-Clause license",
    "libyuv: Copyright (c) the LibYuv project authors; BSD 3-Clause license",
    "openssl: Copyright (c) the OpenSSL project authors; Apache License 2.0",
    "opus: Copyright (c) Xiph.Org Foundation and contributors; BSD 3-Clause license",
    "protobuf: Copyright (c) Google Inc.; BSD 3-Clause license",
    "qt: Copyright (c) The Qt Company Ltd.; GNU LGPL version 3",
    "zstd: Copyright (c) Meta Platforms, Inc. and affiliates; BSD license",
};

// Names, copyright notices and versions read left to right inside a right-to-left page.
QString dataRun(const QString& text)
{
    return base::leftToRight(text.toHtmlEscaped());
}

QString link(const QString& address, const QString& text)
{
    return QString("<a href='%1'>%2</a>").arg(address, dataRun(text));
}

// One entry a row, each after its bullet. The bullet keeps the interface's side; the entry has a cell
// of its own in its own direction, so a long entry written left to right wraps inside a right-to-left
// page with its lines in order, each starting where the first did. The toolkit lays a table's cells
// out left to right whatever its direction, so a right-to-left row puts its bullet last.
QString bulletList(const QStringList& entries)
{
    const bool right_to_left = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    QString rows;
    for (const QString& entry : entries)
    {
        const bool entry_right_to_left =
            right_to_left && QTextDocumentFragment::fromHtml(entry).toPlainText().isRightToLeft();
        const QString bullet = "<td valign='top' style='white-space:nowrap'>&nbsp;&bull;&nbsp;</td>";
        const QString text =
            QString("<td width='100%' valign='top' dir='%1' align='%2'>%3</td>")
                .arg(entry_right_to_left ? "rtl" : "ltr", entry_right_to_left ? "right" : "left",
                     base::cellIsolate(entry, QGuiApplication::layoutDirection()));
        rows += "<tr>" + (right_to_left ? text + bullet : bullet + text) + "</tr>";
    }
    return QString("<table width='100%' cellspacing='0' cellpadding='0'>%1</table>").arg(rows);
}

template <size_t N> QStringList dataList(const char* const (&entries)[N])
{
    QStringList items;
    for (const char* entry : entries)
        items.append(dataRun(entry));
    return items;
}

// Every shipped language, each named in itself.
QString translatedLanguages()
{
    QStringList names;
    if (auto* application = base::GuiApplication::instance())
    {
        for (const auto& [code, name] : application->localeList())
        {
            if (code != "en")
                names.append(base::cellIsolate(name.toHtmlEscaped(), QGuiApplication::layoutDirection()));
        }
    }
    return QLocale().createSeparatedList(names);
}

// A paragraph in the direction of the interface's language.
QString paragraph(const QString& content)
{
    const char* direction = QGuiApplication::layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr";
    return QString("<p dir='%1'>%2</p>").arg(direction, content);
}

QString section(const QString& title, const QStringList& items)
{
    return paragraph("<b>" + title + "</b>" + bulletList(items));
}

QString fileLink(const QString& path)
{
    return link("file:///" + path.toHtmlEscaped(), path);
}

} // namespace

AboutDialog::AboutDialog(const QString& application_name, QWidget* parent) : QDialog(parent)
{
    LOG(INFO) << "Ctor";
    setObjectName("AboutDialog");
    fitToScreen(this, QSize(479, 574));
    setWindowTitle(tr("About"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout_3");
    label_name_ = new QLabel(application_name, this);
    label_name_->setObjectName("label_name");
    QFont font = label_name_->font();
    font.setPointSize(12);
    font.setBold(true);
    label_name_->setFont(font);
    label_name_->setAlignment(Qt::AlignCenter);
    label_version_ = new QLabel(tr("Version: %1 (%2)")
                                    .arg(base::leftToRight(base::fullVersionString()),
                                         base::leftToRight(QSysInfo::buildCpuArchitecture())),
                                this);
    label_version_->setObjectName("label_version");
    label_version_->setAlignment(Qt::AlignCenter);
    auto* label_copyright = new QLabel(tr("Copyright (C) The Telvo developers"), this);
    label_copyright->setObjectName("label_copyright");
    label_copyright->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_name_);
    layout->addWidget(label_version_);
    layout->addWidget(label_copyright);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabWidget");
    text_edit_ = new QTextBrowser();
    text_edit_->setObjectName("text_edit");
    text_edit_->setOpenExternalLinks(true);
    text_service_ = new QTextBrowser();
    text_service_->setObjectName("text_service");
    text_service_->setOpenLinks(false);
    tabs->addTab(text_edit_, tr("General"));
    tabs->addTab(text_service_, tr("Service Information"));
    layout->addWidget(tabs);

    auto* buttons = new QHBoxLayout();
    auto* donate = new QPushButton(base::themeIcon(":/img/love.svg"), tr("Donate!"), this);
    donate->setObjectName("push_button_donate");
    auto* close_button = new QPushButton(tr("Close"), this);
    close_button->setObjectName("push_button_close");
    buttons->addWidget(donate);
    buttons->addStretch();
    buttons->addWidget(close_button);
    layout->addLayout(buttons);

    const QStringList paragraphs = {
        tr("This program is free software: you can redistribute it and/or modify it under the terms of the "
           "GNU "
           "General Public License as published by the Free Software Foundation, version 3.") +
            QString("<br><a href='%1'>%1</a>").arg(kGplLink),
        QString("%1<br><a href='%2'>%2</a>")
            .arg(tr("You can also get a translation of GNU GPL license here:"), kGplTranslationLink),
        QString("<b>%1</b><br>%2 %3<br>%4 %5")
            .arg(tr("Links"), tr("Home page:"), link(kHomeLink, kHomeLink), tr("Source code:"),
                 link(kSourceLink, kSourceLink)),
        QString("<b>%1</b>%2").arg(tr("Developers"), bulletList({ tr("The Telvo developers") })),
        QString("<b>%1</b>%2")
            .arg(tr("Translators"),
                 bulletList({ tr("The Telvo translators"), tr("Languages: %1").arg(translatedLanguages()) })),
        QString("<b>%1</b>%2").arg(tr("Third-party components"), bulletList(dataList(kThirdParty))),
        QString("<b>%1</b>%2")
            .arg(tr("Graphics and images"),
                 bulletList({ tr("The product's logo by the Telvo developers"),
                              tr("The other icons from the desktop's icon theme") })),
    };
    QString general = "<html><body>";
    for (const QString& content : paragraphs)
        general += paragraph(content);
    text_edit_->setHtml(general + "</body></html>");

    QStringList versions;
    for (const QString& entry : libraryVersions())
        versions.append(dataRun(entry));
    const QString service =
        "<html><body>" +
        section(tr("Application"), { tr("Path: %1").arg(dataRun(QCoreApplication::applicationFilePath())),
                                     tr("Logging directory: %1").arg(fileLink(base::loggingDirectory())),
                                     tr("Logging file: %1").arg(fileLink(base::loggingFile())) }) +
        section(tr("Build Information"),
                { tr("Git branch: %1")
                      .arg(link(QString("%1/tree/%2").arg(kSourceLink, TELVO_GIT_BRANCH), TELVO_GIT_BRANCH)),
                  tr("Git commit: %1")
                      .arg(link(QString("%1/commit/%2").arg(kSourceLink, TELVO_GIT_COMMIT),
                                TELVO_GIT_COMMIT)) }) +
        section(tr("Compilation"), { tr("Compilation date: %1").arg(dataRun(TELVO_SOURCE_DATE)),
                                     tr("Compilation time: %1").arg(dataRun(TELVO_SOURCE_TIME)) }) +
        section(tr("Version Information"), versions) + "</body></html>";
    text_service_->setHtml(service);

    connect(text_service_, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
    connect(donate, &QPushButton::clicked, this, []() {
        LOG(INFO) << "[ACTION] Donate button clicked";
        QDesktopServices::openUrl(QUrl(kDonateLink));
    });
    connect(close_button, &QPushButton::clicked, this, [this]() {
        LOG(INFO) << "[ACTION] Close button clicked";
        close();
    });
}

AboutDialog::~AboutDialog()
{
    LOG(INFO) << "Dtor";
}

// static
QStringList AboutDialog::libraryVersions()
{
    auto triple = [](int major, int minor, int patch) {
        return QString("%1.%2.%3").arg(major).arg(minor).arg(patch);
    };
    return {
        "asio: " + triple(ASIO_VERSION / 100000, ASIO_VERSION / 100 % 1000, ASIO_VERSION % 100),
        QString("curl: %1").arg(curl_version()),
        "enet: " + triple(ENET_VERSION_MAJOR, ENET_VERSION_MINOR, ENET_VERSION_PATCH),
        QString("libvpx: %1").arg(vpx_codec_version_str()),
        QString("libyuv: %1").arg(LIBYUV_VERSION),
        QString("openssl: %1").arg(OpenSSL_version(OPENSSL_VERSION)),
        QString("opus: %1").arg(opus_get_version_string()),
        "protobuf: " +
            QString::fromStdString(google::protobuf::internal::VersionString(GOOGLE_PROTOBUF_VERSION)),
        QString("qt: %1").arg(qVersion()),
        QString("sqlite: %1").arg(sqlite3_libversion()),
        QString("zstd: %1").arg(ZSTD_versionString()),
    };
}

} // namespace common
