#ifndef BASE_UPDATE_UPDATE_INFO_H
#define BASE_UPDATE_UPDATE_INFO_H

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVersionNumber>

#include <optional>

namespace base {

// The outcome of an update check: the offered package of one release. A default record (valid
// false) means that there is no update. Both readers take bytes whose signature has been verified.
struct UpdateInfo
{
    bool valid = false;
    QVersionNumber version;
    QString description;
    QString url;
    QString sha256;
    QString format;
    // The entry's "size" in bytes when it names one, else 0; the download stops past it.
    qint64 size = 0;

    // The version that the rules of |channel| name for |current|. Absent when the document is
    // unusable or names another channel than |channel| (a signed document of one channel served for
    // another); a version without segments when no rule applies to |current|. The rule's target is
    // returned as written: whether it is an update at all is UpdateVersion::isNewer()'s question.
    static std::optional<QVersionNumber> targetVersion(const QByteArray& rules, const QString& channel,
                                                       const QVersionNumber& current);

    // The package of |component| for |os| and |arch| in a version manifest, preferring |format|
    // when it is not empty. Absent when the manifest is unusable; a record with valid false when
    // the release has nothing for this computer.
    static std::optional<UpdateInfo> fromManifest(const QByteArray& manifest, const QString& component,
                                                  const QString& os, const QString& arch,
                                                  const QString& format);
};

} // namespace base

Q_DECLARE_METATYPE(base::UpdateInfo)

#endif // BASE_UPDATE_UPDATE_INFO_H
