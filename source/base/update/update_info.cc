#include "base/update/update_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "base/logging/logging.h"
#include "base/update/update_version.h"

namespace base {

namespace {

constexpr int kSchemaFormat = 1;
constexpr qsizetype kMaxDescriptionLength = 4096;
constexpr qsizetype kMinUrlLength = 10;
constexpr qsizetype kMaxUrlLength = 256;
constexpr qsizetype kSha256Length = 64;

// The top-level object of a document of our schema, or an empty object (with the reason logged).
QJsonObject rootObject(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (!document.isObject())
    {
        const QString reason =
            error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
        LOG(ERROR) << "Unable to parse JSON:" << reason;
        return QJsonObject();
    }

    const QJsonObject root = document.object();
    const int format = root.value("format").toInt(0);
    if (format != kSchemaFormat)
    {
        LOG(ERROR) << "Unsupported schema format:" << format;
        return QJsonObject();
    }

    return root;
}

bool isLowerHexDigest(const QString& text)
{
    if (text.size() != kSha256Length)
        return false;
    for (const QChar c : text)
    {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

} // namespace

// static
std::optional<QVersionNumber> UpdateInfo::targetVersion(const QByteArray& rules, const QString& channel,
                                                        const QVersionNumber& current)
{
    const QJsonObject root = rootObject(rules);
    if (root.isEmpty())
        return std::nullopt;

    const QString named = root.value("channel").toString();
    if (named != channel)
    {
        LOG(ERROR) << "Rules of channel" << named << "refused for channel" << channel;
        return std::nullopt;
    }

    const QJsonArray updates = root.value("updates").toArray();
    for (const QJsonValue& value : updates)
    {
        const QJsonObject rule = value.toObject();
        const QVersionNumber source = UpdateVersion::fromString(rule.value("source").toString());
        if (!UpdateVersion::isSameRelease(source, current))
            continue;

        // The first matching rule decides, even when it turns out to be broken: a later rule was
        // written for another case and must not stand in for it.
        QString text = rule.value("target").toString();
        if (text.startsWith(u'@'))
        {
            const QString label = text.mid(1);
            text = root.value("targets").toObject().value(label).toString();
            if (text.isEmpty())
            {
                LOG(ERROR) << "Unknown label:" << label;
                return std::nullopt;
            }
        }

        const QVersionNumber target = UpdateVersion::fromString(text);
        if (target.isNull())
        {
            LOG(ERROR) << "Invalid target version:" << text;
            return std::nullopt;
        }
        return target;
    }

    LOG(INFO) << "No rule for version" << current.toString();
    return QVersionNumber();
}

// static
std::optional<UpdateInfo> UpdateInfo::fromManifest(const QByteArray& manifest, const QString& component,
                                                   const QString& os, const QString& arch,
                                                   const QString& format)
{
    const QJsonObject root = rootObject(manifest);
    if (root.isEmpty())
        return std::nullopt;

    const QJsonArray files = root.value("packages")
                                 .toObject()
                                 .value(component)
                                 .toObject()
                                 .value(os)
                                 .toObject()
                                 .value(arch)
                                 .toArray();
    if (files.isEmpty())
    {
        LOG(INFO) << "Release has no files for" << component << os << arch;
        return UpdateInfo();
    }

    // Without an entry of the asked format the first one stays the choice: the caller asked for a
    // preference, not a filter.
    QJsonObject entry = files.first().toObject();
    if (!format.isEmpty())
    {
        for (const QJsonValue& value : files)
        {
            const QJsonObject candidate = value.toObject();
            if (candidate.value("format").toString() == format)
            {
                entry = candidate;
                break;
            }
        }
    }

    QString path = root.value("path").toString();
    while (path.endsWith(u'/'))
        path.chop(1);
    const QString file = entry.value("file").toString();

    UpdateInfo info;
    if (!path.isEmpty() && !file.isEmpty())
        info.url = path + u'/' + file;
    info.version = UpdateVersion::fromString(root.value("version").toString());
    info.description = root.value("description").toString();
    info.sha256 = entry.value("sha256").toString().toLower();
    info.format = entry.value("format").toString();
    const QJsonValue size = entry.value("size");

    if (info.version.isNull())
    {
        LOG(ERROR) << "Manifest without a version";
        return std::nullopt;
    }
    if (info.description.size() > kMaxDescriptionLength)
    {
        LOG(ERROR) << "Too many characters in description";
        return std::nullopt;
    }
    if (path.isEmpty())
    {
        LOG(ERROR) << "Manifest without a path";
        return std::nullopt;
    }
    if (file.isEmpty())
    {
        LOG(ERROR) << "Entry without a file name";
        return std::nullopt;
    }
    if (info.url.size() < kMinUrlLength || info.url.size() > kMaxUrlLength)
    {
        LOG(ERROR) << "Incorrect number of characters in URL";
        return std::nullopt;
    }
    if (!isLowerHexDigest(info.sha256))
    {
        LOG(ERROR) << "Invalid sha256 of file" << info.url;
        return std::nullopt;
    }
    if (info.format.isEmpty())
    {
        LOG(ERROR) << "File without a format:" << info.url;
        return std::nullopt;
    }

    if (!size.isUndefined())
    {
        // Integral and within the range a double holds exactly.
        const double bytes = size.toDouble(-1);
        if (bytes < 1 || bytes > 9007199254740992.0 || bytes != static_cast<double>(static_cast<qint64>(bytes)))
        {
            LOG(ERROR) << "Invalid size of file" << info.url;
            return std::nullopt;
        }
        info.size = static_cast<qint64>(bytes);
    }

    info.valid = true;
    return info;
}

} // namespace base
