#include "app/CommandLine.h"
#include "app/FrmMain.h"
#include "app/Pictures.h"
#include "app/Startup.h"
#include "colour/FrmColor.h"
#include "colour/FrmColorStand.h"
#include "document/frmDocument.h"
#include "platform/Cursors.h"
#include "platform/FileNames.h"
#include "platform/SingleInstance.h"
#include "support/ChildProgram.h"
#include "support/RunProgram.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(Startup, KeepsTheFirstRunValueAndMarksTheStart)
{
    TestEnv env;
    EXPECT_EQ(startProgram(env.ws(), {}), StartOutcome::Running);
    EXPECT_EQ(env.ws().firstRun(), 0);
    EXPECT_EQ(env.ws().settings().readLong(QStringLiteral("FirstRUN")), 1);
    ASSERT_NE(env.ws().main(), nullptr);
    EXPECT_TRUE(env.ws().main()->isVisible());
    EXPECT_EQ(env.ws().main()->windowTitle(), QStringLiteral("Quillcraft 1.3.5"));
    // The panels, owned by the main window; the colours panel's drop-down made and hidden.
    FrmColor& colors = env.ws().colors();
    EXPECT_TRUE(colors.isVisible());
    EXPECT_EQ(colors.parentWidget(), env.ws().main());
    EXPECT_FALSE(colors.stand().isVisible());
    EXPECT_TRUE(env.ws().tool().isVisible());
    EXPECT_TRUE(env.ws().layers().isVisible());
}

TEST(Startup, WritesEveryInterfacePictureAsAReadablePng)
{
    TestEnv env;
    const QString images = env.ws().folders().images();
    // A stale file of the same name is replaced, not appended to.
    QFile stale(images + QStringLiteral("Bold.png"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale bytes, not a picture");
    stale.close();

    startProgram(env.ws(), {});
    for (const auto& [resource, file] : startupPictures()) {
        QFile f(images + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_EQ(f.readAll(), pictureResource(resource)) << file.toStdString();
        EXPECT_FALSE(QImage(images + file).isNull()) << file.toStdString();
    }
}

// A program folder that cannot be written must not stop the program. Folder
// permissions do not bind the super-user, so the "Images" folder is made
// unwritable for everyone by being a plain file.
TEST(Startup, UnwritableImagesFolderStillReachesTheMainWindow)
{
    QTemporaryDir home;
    QFile blocker(home.path() + QStringLiteral("/Images"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TestEnv env;
    WorkspaceOptions o;
    o.home = home.path();
    o.configPath = env.configPath();
    o.dialogs = std::make_unique<ScriptedDialogs>();
    Workspace ws(std::move(o));
    EXPECT_EQ(startProgram(ws, {}), StartOutcome::Running);
    EXPECT_NE(ws.main(), nullptr);
    EXPECT_FALSE(QFile::exists(ws.folders().images() + QStringLiteral("Bold.png")));
}

// The second start with a path hands the path, wrapped in double quotes, to
// the first and makes no window; the execute handler strips the quotes.
TEST(SingleInstanceRule, SecondStartHandsItsPathToTheFirst)
{
    TestEnv env;
    // The handler then opens the path; whatever it has to say about it is answered.
    env.dialogs().answerAllMessages(MsgAnswer::Ok);
    ASSERT_EQ(startProgram(env.ws(), {}), StartOutcome::Running);
    FrmMain* first = env.ws().main();
    QSignalSpy opened(first, &FrmMain::openRequested);

    auto second = env.makeWorkspace();
    EXPECT_EQ(startProgram(*second, {QStringLiteral("/tmp/some icon.qcd")}), StartOutcome::HandedOff);
    EXPECT_EQ(second->main(), nullptr);

    ASSERT_TRUE(opened.wait(3000));
    EXPECT_EQ(opened.takeFirst().at(0).toString(), QStringLiteral("/tmp/some icon.qcd"));
}

// A document another program named in Latin-1 ("été.qcd", not valid UTF-8)
// opens from the program's command line, and another from a second start's
// hand-off; both enter the recent files.
TEST(SingleInstanceRule, Latin1NamesOpenFromTheCommandLineAndTheHandOff)
{
    QTemporaryDir dir;
    QByteArray names[] = {QFile::encodeName(dir.path()) + "/\xe9t\xe9.qcd",
                          QFile::encodeName(dir.path()) + "/d\xe9j\xe0.qcd"};
    QFile sample(QStringLiteral(QC_FIXTURES "/docfile/mixed.qcd"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray bytes = sample.readAll();
    for (const QByteArray& name : names) {
        FILE* out = std::fopen(name.constData(), "wb");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out), size_t(bytes.size()));
        std::fclose(out);
    }
    char program[] = "quillcraft";
    auto arguments = [&program](QByteArray& name) {
        char* argv[] = {program, name.data(), nullptr};
        return programArguments(2, argv);
    };

    TestEnv env;
    env.dialogs().answerAllMessages(MsgAnswer::Ok);
    ASSERT_EQ(startProgram(env.ws(), arguments(names[0])), StartOutcome::Running);
    FrmMain* main = env.ws().main();
    QSignalSpy opened(main, &FrmMain::openRequested);
    ASSERT_TRUE(opened.wait(5000));
    ASSERT_EQ(main->DocmentCount(), 1);
    EXPECT_EQ(main->ActiveDocFrm()->windowTitle(), QStringLiteral("\u00e9t\u00e9.qcd"));

    auto second = env.makeWorkspace();
    EXPECT_EQ(startProgram(*second, arguments(names[1])), StartOutcome::HandedOff);
    ASSERT_TRUE(opened.wait(5000));
    ASSERT_EQ(main->DocmentCount(), 2);
    EXPECT_EQ(main->ActiveDocFrm()->windowTitle(), QStringLiteral("d\u00e9j\u00e0.qcd"));
    EXPECT_TRUE(env.dialogs().messageTexts().isEmpty()) << env.dialogs().messageTexts().join(',').toStdString();

    // The recent-files list keeps only entries that name a regular file.
    ASSERT_EQ(main->recentFiles().size(), 2);
    for (const QString& path : main->recentFiles())
        EXPECT_TRUE(IsRegularFile(path)) << path.toStdString();
}

TEST(SingleInstanceRule, SecondStartWithoutArgumentsDoesNothing)
{
    TestEnv env;
    ASSERT_EQ(startProgram(env.ws(), {}), StartOutcome::Running);
    QSignalSpy opened(env.ws().main(), &FrmMain::openRequested);
    auto second = env.makeWorkspace();
    EXPECT_EQ(startProgram(*second, {}), StartOutcome::HandedOff);
    EXPECT_EQ(second->main(), nullptr);
    EXPECT_FALSE(opened.wait(300));
}

TEST(SingleInstanceRule, StaleSocketOfAKilledProcessIsTakenOver)
{
    TestEnv env;
    const QString name = env.ws().instance().serverName();
    // A socket file nobody listens on, as a killed instance leaves behind.
    {
        QLocalServer dead;
        dead.setSocketOptions(QLocalServer::UserAccessOption);
        ASSERT_TRUE(dead.listen(name));
        const QString file = dead.fullServerName();
        dead.close();
        QFile touch(file);
        touch.open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(startProgram(env.ws(), {}), StartOutcome::Running);
    EXPECT_TRUE(env.ws().instance().otherInstanceRunning());
}

TEST(SingleInstanceRule, ExecuteHandlerDropsFirstAndLastCharacter)
{
    TestEnv env;
    // The handler then opens the path; whatever it has to say about it is answered.
    env.dialogs().answerAllMessages(MsgAnswer::Ok);
    FrmMain& main = env.ws().createMain();
    main.LinkExecute(QStringLiteral("\"/a/b.qcd\""));
    main.LinkExecute(QStringLiteral("/a/b.qcd"));   // without quotes: loses both ends
    main.LinkExecute(QStringLiteral("x"));          // too short to hold a path
    EXPECT_EQ(main.requestedFiles(), (QStringList{QStringLiteral("/a/b.qcd"), QStringLiteral("a/b.qc")}));
}

TEST(SingleInstanceRule, OwnCommandLineIsHandledAfterTheStartTimer)
{
    TestEnv env;
    // The handler then opens the path; whatever it has to say about it is answered.
    env.dialogs().answerAllMessages(MsgAnswer::Ok);
    startProgram(env.ws(), {QStringLiteral("/x/own.qcd")});
    QSignalSpy opened(env.ws().main(), &FrmMain::openRequested);
    // Not before the 101st tick of 5 ms: 505 ms after the start at the
    // earliest, so still nothing after 450 ms of events.
    QTest::qWait(450);
    EXPECT_EQ(opened.count(), 0);
    ASSERT_TRUE(opened.wait(5000));
    EXPECT_EQ(opened.takeFirst().at(0).toString(), QStringLiteral("/x/own.qcd"));
}

TEST(Cursors, EveryCursorHasAPictureAndItsToolCodesMatch)
{
    EXPECT_EQ(cursorNames().size(), 43);
    for (const QString& name : cursorNames()) {
        const QImage img(QStringLiteral(":/resources/cursors/") + name + QStringLiteral(".png"));
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        const QPoint hot = cursorHotSpot(name);
        EXPECT_TRUE(img.rect().contains(hot)) << name.toStdString();
    }
    struct Case { int code; const char* name; };
    const Case cases[] = {{1, "BEZIER"}, {2, "BEZIER"}, {4, "BEZIER"}, {5, "BEZIER"}, {6, "BEZIER"},
                          {3, "TEXT"}, {8, "PICK"}, {9, "RIPER"}, {10, "FILL"}, {15, "FILL"},
                          {16, "FILL"}, {11, "SCROLLDRAG"}, {12, "ZOOMIN"}, {18, "ZOOMOUT"},
                          {0, "NORMAL"}, {7, "NORMAL"}, {47, "NORMAL"}, {-1, "NORMAL"}};
    QWidget canvas;
    for (const Case& c : cases) {
        EXPECT_EQ(ApplyToolCursor(&canvas, c.code), QString::fromLatin1(c.name)) << c.code;
        EXPECT_FALSE(canvas.cursor().pixmap().isNull()) << c.code;
    }
}

// ---- the end of the program, run as its own process

// The program as it runs for the user, on the program folder and settings
// file of the parent's TestEnv, its dialogs scripted to answer "No" to the
// save question. `how` says whether a changed document is open and how the
// program is ended: "E&xit" reached by keys, or the main window's close box.
// Every message shown is printed, one a line, after the event loop ends.
const ChildPart endOfProgram("EndOfProgram", [](const QString& how) {
    int code = -1;
    QStringList shown;
    {
        auto* dialogs = new ScriptedDialogs;
        dialogs->answerAllMessages(MsgAnswer::No);
        WorkspaceOptions options;
        options.dialogs.reset(dialogs);
        Workspace ws(std::move(options));
        if (startProgram(ws, {}) != StartOutcome::Running)
            return 3;
        FrmMain& main = *ws.main();
        if (how.contains(QStringLiteral("document"))) {
            main.setPendingPageSize(32, 32);
            main.MakeDocumentWindow(QStringLiteral("Document-1.qcd"), QString());
            main.ActiveDocFrm()->markModified();
        }
        QTimer::singleShot(0, &main, [&main, how] {
            if (!QTest::qWaitForWindowActive(&main))
                std::fprintf(stderr, "the main window never became active\n");
            if (how.startsWith(QStringLiteral("menu"))) {
                QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
                if (QWidget* file = QApplication::activePopupWidget())
                    QTest::keyClick(file, Qt::Key_X);
                else
                    std::fprintf(stderr, "the File menu did not open\n");
            } else {
                main.windowHandle()->close();   // as the window manager's close box does
            }
        });
        code = QApplication::exec();
        shown = dialogs->messageTexts();
    }
    for (const QString& text : shown)
        std::printf("%s\n", qPrintable(text.simplified()));
    std::fflush(stdout);
    return code;
});

// Closing the main window closes every document (asking about changes),
// then the panels, which write their settings, and the process ends with
// status 0. (A palette that refused to close once kept it running.)
TEST(ProgramEnd, ExitAndTheCloseBoxEndTheProcess)
{
    struct Case { const char* how; bool asks; };
    for (const Case c : {Case{"menu", false}, Case{"closebox", false}, Case{"menu+document", true},
                         Case{"closebox+document", true}}) {
        TestEnv env;   // the child's folder and settings; no workspace of ours competes with it
        const ProgramRun run = runChildPart(QStringLiteral("EndOfProgram"), QLatin1String(c.how), 30000);
        EXPECT_EQ(run.code, 0) << c.how << ": " << run.err.constData();
        EXPECT_EQ(run.out.contains("Current image has been changed."), c.asks) << c.how << ": " << run.out.constData();
        Settings s(env.configPath());
        for (const char* name : {"MainWidth", "DispSmooth", "FrmToolLeft", "FrmToolTop", "FrmLayerLeft",
                                 "FrmLayerWidth", "AlignVisible"})
            EXPECT_TRUE(s.hasLong(QLatin1String(name))) << c.how << ": " << name;
        EXPECT_EQ(s.readLong(QStringLiteral("FrmToolVisible")), 1) << c.how;
    }
}

// ---- the command line, run as its own process without a display

TEST(CommandLine, VersionAndUnknownOptions)
{
    const ProgramRun version = runProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QByteArray("1.3.5\n"));

    const ProgramRun bad = runProgram({QStringLiteral("--frobnicate"), QStringLiteral("x")});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.contains("usage: quillcraft")) << bad.err.constData();
}

} // namespace
