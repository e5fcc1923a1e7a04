#ifndef HOST_STORAGE_SETTINGS_TEST_SUPPORT_H
#define HOST_STORAGE_SETTINGS_TEST_SUPPORT_H

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace host {

// Points Qt's system-scope and user-scope INI directories into temporary directories.
class SettingsTest : public testing::Test
{
protected:
    void SetUp() override;

    QString systemDir() const { return system_dir_.path(); }
    QString userDir() const { return user_dir_.path(); }

    QTemporaryDir system_dir_;
    QTemporaryDir user_dir_;
};

// Files of the process cannot grow beyond |bytes| while it lives (writes beyond fail with EFBIG),
// which makes a settings write fail even for root.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();

    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit saved_limit_;
    void (*saved_handler_)(int);
};

// The inode of a file, 0 when it does not exist: a file replaced by a rename gets a new one.
uint64_t fileInode(const QString& path);
QByteArray fileContent(const QString& path);

} // namespace host

#endif // HOST_STORAGE_SETTINGS_TEST_SUPPORT_H
