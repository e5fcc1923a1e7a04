#ifndef BASE_INI_FILE_H
#define BASE_INI_FILE_H

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <map>
#include <optional>

class QIODevice;

namespace base {

// A strict reader and writer of INI documents in the syntax of systemd unit files. The whole file
// is read by the constructor; values that would not read back unchanged are refused, and a file
// that was not read correctly is never overwritten, so a damaged file is not replaced by a
// shortened one. Comments and the order of the file are not kept: sections and keys are written in
// byte order.
class IniFile
{
public:
    // |permissions| are given to the file only when sync() creates it; 0 keeps the process default.
    IniFile(const QString& path, QFileDevice::Permissions permissions);
    ~IniFile();

    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    std::optional<QByteArray> rawValue(const QByteArray& section, const QByteArray& key) const;
    QString stringValue(const QByteArray& section, const QByteArray& key,
                        const QString& default_value = QString()) const;

    void setRawValue(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    void setStringValue(const QByteArray& section, const QByteArray& key, const QString& value);
    void setStringValue(const QByteArray& section, const QByteArray& key, const char* value);
    void removeValue(const QByteArray& section, const QByteArray& key);

    // The file existed but could not be read whole; the document is then empty and sync() refuses.
    bool readFailed() const { return read_failed_; }

    // Replaces the file atomically (a temporary file in the same directory, renamed over it).
    bool sync();

    void parse(QIODevice* device);
    bool generate(QIODevice* device) const;

private:
    using Section = std::map<QByteArray, QByteArray>;

    const QString path_;
    const QFileDevice::Permissions permissions_;
    std::map<QByteArray, Section> document_;
    bool read_failed_ = false;
    bool modified_ = false;
};

} // namespace base

#endif // BASE_INI_FILE_H
