// The one main of every test program: a QApplication on the offscreen
// platform, so widget tests run headless. CMake's test discovery runs the
// binaries outside CTest's environment, hence the defaults set here. A test
// may run part of itself in a child process of the same program
// (support/ChildProgram.h).
#include "support/ChildProgram.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // A child process started by a test runs its part instead of the tests.
    if (const std::optional<int> code = runRequestedChildPart())
        return *code;
    return RUN_ALL_TESTS();
}
