// The one main of every test program: a QApplication on the offscreen
// platform, so widget tests run headless. CMake's test discovery runs the
// binaries outside CTest's environment, hence the defaults set here. A test
// may run part of itself in a child process of the same program
// (support/ChildProgram.h).
#include "support/ChildProgram.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Qt's checks (QCOMPARE, QVERIFY, QTRY_*) used inside a GoogleTest test do
// not fail it: they record the failure in Qt's test logger and return from
// the test body, which then passes with its remaining lines never run. This
// listener turns such a record into a failure of the test (the test is still
// the current one while listeners hear of its end).
//
// Qt keeps the record until its own runner starts a next test function,
// which never happens here: within one run of a program only the first test
// with a failed Qt check is told apart. CTest runs every test on its own.
class QtCheckListener : public ::testing::EmptyTestEventListener {
    bool m_failedBefore = false;

    void OnTestStart(const ::testing::TestInfo&) override { m_failedBefore = QTest::currentTestFailed(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!m_failedBefore && QTest::currentTestFailed())
            ADD_FAILURE() << "a Qt check (QCOMPARE, QVERIFY or QTRY_*) failed in this test, "
                             "and the test body ended there";
    }
};

} // namespace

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
    // After the printer: the ends of tests reach listeners in reverse order,
    // so the test is printed with the failure this one adds.
    ::testing::UnitTest::GetInstance()->listeners().Append(new QtCheckListener);
    QApplication app(argc, argv);
    // A child process started by a test runs its part instead of the tests.
    if (const std::optional<int> code = runRequestedChildPart())
        return *code;
    return RUN_ALL_TESTS();
}
