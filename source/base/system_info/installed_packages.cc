#include "base/system_info/installed_packages.h"

#include <QString>

namespace base {

bool InstalledPackages::readDpkgStatus(const QByteArray& status,
                                       proto::system_info::Applications* applications)
{
    const int count_before = applications->application_size();
    QString package;
    QString version;
    QString maintainer;
    bool installed = false;

    auto finish = [&] {
        if (installed && !package.isEmpty())
        {
            proto::system_info::Applications_Application* application = applications->add_application();
            application->set_name(package.toStdString());
            application->set_version(version.toStdString());
            application->set_publisher(maintainer.toStdString());
        }
        package.clear();
        version.clear();
        maintainer.clear();
        installed = false;
    };

    // Paragraphs run to the end of the file; the last one needs no empty line behind it.
    for (const QByteArray& raw : status.split('\n'))
    {
        if (raw.trimmed().isEmpty())
        {
            finish();
            continue;
        }
        if (raw.startsWith(' ') || raw.startsWith('\t'))
            continue;
        const qsizetype colon = raw.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = raw.left(colon).trimmed();
        const QString value = QString::fromUtf8(raw.mid(colon + 1).trimmed());
        if (key == "Package")
            package = value;
        else if (key == "Version")
            version = value;
        else if (key == "Maintainer")
            maintainer = value;
        else if (key == "Status")
        {
            // "want flag status": only the third word tells whether the files are on the disk
            // ("deinstall ok config-files" is not installed, nor is "install ok not-installed").
            const QStringList words = value.split(' ', Qt::SkipEmptyParts);
            installed = words.size() >= 3 && words[2] == QLatin1String("installed");
        }
    }
    finish();
    return applications->application_size() > count_before;
}

void InstalledPackages::readRpmOutput(const QByteArray& output,
                                      proto::system_info::Applications* applications)
{
    for (const QByteArray& line : output.split('\n'))
    {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields[0].isEmpty())
            continue;
        proto::system_info::Applications_Application* application = applications->add_application();
        application->set_name(QString::fromUtf8(fields[0]).toStdString());
        if (fields.size() > 1)
            application->set_version(QString::fromUtf8(fields[1]).toStdString());
        if (fields.size() > 2 && fields[2] != "(none)")
            application->set_publisher(QString::fromUtf8(fields[2]).toStdString());
    }
}

void InstalledPackages::fill(const SystemFiles& files, proto::system_info::Applications* applications)
{
    const std::optional<QByteArray> status = files.read("/var/lib/dpkg/status");
    if (status && readDpkgStatus(*status, applications))
        return;
    const std::optional<QByteArray> output =
        files.run("rpm", { "-qa", "--qf", "%{NAME}\\t%{VERSION}-%{RELEASE}\\t%{VENDOR}\\n" });
    if (output)
        readRpmOutput(*output, applications);
}

} // namespace base
