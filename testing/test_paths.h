#ifndef TESTING_TEST_PATHS_H
#define TESTING_TEST_PATHS_H

#include <QString>

namespace testing_support
{

// A program built from testing/children/<name>.cc.
QString childProgramPath(const QString& name);
// A file of the testing/ source folder (stand-in scripts and mocks).
QString testingSourcePath(const QString& relative_path);
// The folder that holds the stand-in "libsystemd.so.0" which lacks one entry point.
QString stubLibsystemdDir();

} // namespace testing_support

#endif // TESTING_TEST_PATHS_H
