#include "base/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include "base/logging/logging.h"

namespace base {

namespace {

constexpr qint64 kMaxFileSize = 0x100000;
// One byte of Qt's line read is kept for the terminating NUL, so a line holds at most 65,535.
constexpr qint64 kLineReadLimit = 65536;
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool readsBackUnchanged(const QByteArray& text)
{
    return !text.contains('\n') && !text.contains('\r') && text.trimmed() == text;
}

bool isValidSection(const QByteArray& section)
{
    return readsBackUnchanged(section);
}

bool isValidKey(const QByteArray& key)
{
    if (key.isEmpty() || key.contains('='))
        return false;
    if (key.startsWith(';') || key.startsWith('[') || key.startsWith('#'))
        return false;
    return readsBackUnchanged(key);
}

void syncDirectory(const QString& path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0)
        PLOG(WARNING) << "Unable to sync directory" << path;
    if (fd >= 0)
        close(fd);
}

} // namespace

IniFile::IniFile(const QString& path, QFileDevice::Permissions permissions)
    : path_(path), permissions_(permissions)
{
    QFile file(path_);
    if (!file.exists())
        return;

    // Not in text mode: Qt drops a carriage return inside a line on some reads and keeps it on others,
    // so a document would not read back as it was written. Trimming drops the one before a line feed.
    if (!file.open(QIODevice::ReadOnly))
    {
        LOG(ERROR) << "Unable to open file" << path_ << ":" << file.errorString();
        read_failed_ = true;
        return;
    }

    const qint64 size = file.size();
    if (size > kMaxFileSize)
    {
        LOG(ERROR) << "File is too big:" << path_ << "(" << size << "bytes)";
        read_failed_ = true;
        return;
    }

    parse(&file);
    if (read_failed_)
    {
        LOG(ERROR) << "File contains invalid lines:" << path_;
        document_.clear();
    }
}

IniFile::~IniFile()
{
    if (modified_)
        LOG(ERROR) << "Unsaved changes are lost for file" << path_;
}

std::optional<QByteArray> IniFile::rawValue(const QByteArray& section, const QByteArray& key) const
{
    const auto section_it = document_.find(section);
    if (section_it == document_.end())
        return std::nullopt;
    const auto key_it = section_it->second.find(key);
    if (key_it == section_it->second.end())
        return std::nullopt;
    return key_it->second;
}

QString IniFile::stringValue(const QByteArray& section, const QByteArray& key,
                             const QString& default_value) const
{
    const std::optional<QByteArray> value = rawValue(section, key);
    return value ? QString::fromUtf8(*value) : default_value;
}

void IniFile::setRawValue(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    if (!isValidSection(section) || !isValidKey(key) || !readsBackUnchanged(value))
    {
        LOG(ERROR) << "Invalid section" << section << ", key" << key << "or value for file" << path_;
        return;
    }

    Section& keys = document_[section];
    const auto it = keys.find(key);
    if (it != keys.end() && it->second == value)
        return;

    keys[key] = value;
    modified_ = true;
}

void IniFile::setStringValue(const QByteArray& section, const QByteArray& key, const QString& value)
{
    setRawValue(section, key, value.toUtf8());
}

void IniFile::setStringValue(const QByteArray& section, const QByteArray& key, const char* value)
{
    setRawValue(section, key, QByteArray(value));
}

void IniFile::removeValue(const QByteArray& section, const QByteArray& key)
{
    const auto section_it = document_.find(section);
    if (section_it == document_.end())
        return;
    if (section_it->second.erase(key) != 0)
        modified_ = true;
}

bool IniFile::sync()
{
    if (read_failed_)
    {
        LOG(ERROR) << "File was not read correctly and is not written:" << path_;
        return false;
    }

    const bool existed = QFile::exists(path_);

    // The data goes to a temporary file beside the target that is flushed to disk and renamed over
    // it on commit, so readers see the old file or the new one, never a part.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        LOG(ERROR) << "Unable to open file" << path_ << ":" << file.errorString();
        return false;
    }

    // Set on the open file, so the umask does not reduce them.
    if (!existed && permissions_ != QFileDevice::Permissions())
        file.setPermissions(permissions_);

    if (!generate(&file) || !file.commit())
    {
        LOG(ERROR) << "Unable to write file" << path_ << ":" << file.errorString();
        return false;
    }

    // The rename itself lasts through a power loss only once the directory is on disk too.
    syncDirectory(QFileInfo(path_).absolutePath());

    modified_ = false;
    return true;
}

void IniFile::parse(QIODevice* device)
{
    QByteArray section;
    bool in_invalid_section = false;

    for (int line_number = 1; !device->atEnd(); ++line_number)
    {
        QByteArray line = device->readLine(kLineReadLimit);
        if ((line.isEmpty() || !line.endsWith('\n')) && !device->atEnd())
        {
            LOG(ERROR) << "Too long line" << line_number << "in ini file:" << path_;
            read_failed_ = true;
            return;
        }

        if (line_number == 1 && line.startsWith(kByteOrderMark))
            line.remove(0, kByteOrderMark.size());

        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;

        bool valid = true;
        if (line.startsWith('['))
        {
            const QByteArray name =
                line.endsWith(']') ? line.mid(1, line.size() - 2).trimmed() : QByteArray();
            if (name.isEmpty())
            {
                valid = false;
                in_invalid_section = true;
            }
            else
            {
                section = name;
                in_invalid_section = false;
            }
        }
        else if (!in_invalid_section)
        {
            const qsizetype separator = line.indexOf('=');
            const QByteArray key = separator > 0 ? line.left(separator).trimmed() : QByteArray();
            if (key.isEmpty())
                valid = false;
            else
                valid = document_[section].try_emplace(key, line.mid(separator + 1).trimmed()).second;
        }

        if (!valid)
        {
            LOG(ERROR) << "Invalid line" << line_number << "in ini file:" << path_;
            read_failed_ = true;
        }
    }
}

bool IniFile::generate(QIODevice* device) const
{
    bool first = true;
    for (const auto& [name, keys] : document_)
    {
        if (keys.empty())
            continue;

        // A key of the first line that begins with the bytes of a byte order mark (it came from a
        // later line) would lose them to the reader: a mark of its own goes in front.
        QByteArray text = first && name.isEmpty() && keys.begin()->first.startsWith(kByteOrderMark)
                              ? kByteOrderMark
                              : QByteArray();
        first = false;
        if (!name.isEmpty())
            text += '[' + name + "]\n";
        for (const auto& [key, value] : keys)
            text += key + '=' + value + '\n';
        text += '\n';

        if (device->write(text) != text.size())
            return false;
    }
    return true;
}

} // namespace base
