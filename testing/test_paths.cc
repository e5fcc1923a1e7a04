#include "testing/test_paths.h"

namespace testing_support
{

QString childProgramPath(const QString& name)
{
    return QString(TELVO_TEST_BINARY_DIR "/%1").arg(name);
}

QString testingSourcePath(const QString& relative_path)
{
    return QString(TELVO_TEST_SOURCE_DIR "/%1").arg(relative_path);
}

QString stubLibsystemdDir()
{
    return QString(TELVO_TEST_BINARY_DIR "/stub_libsystemd");
}

} // namespace testing_support
