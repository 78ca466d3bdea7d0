// Recovery copies of the program as it runs for the user, in processes of
// their own that are killed (SIGKILL) as a crash would end them: the next
// start recovers the work, layers and pictures included, and a kill in the
// middle of a copy never leaves a broken copy or none.
#include "app/AutoSave.h"
#include "app/FrmMain.h"
#include "app/FrmRecover.h"
#include "app/Startup.h"
#include "app/Workspace.h"
#include "document/frmDocument.h"
#include "files/ClsStore.h"
#include "files/DocumentFileFormat.h"
#include "files/RecoveryFolder.h"
#include "layers/FrmLayer.h"
#include "support/ChildProgram.h"
#include "support/RunProgram.h"
#include "support/ScriptedDialogs.h"
#include "support/SquareRegion.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

const QString kFixture = QStringLiteral(QC_FIXTURES "/docfile/mixed.qcd");
// The fixture's picture-filled image region.
constexpr int kFixtureImageSlot = 2;

void say(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// A program started as main() starts it, its dialogs scripted ("No" to every
// question); null when another instance runs.
std::unique_ptr<Workspace> startScripted(ScriptedDialogs*& dialogs)
{
    dialogs = new ScriptedDialogs;
    dialogs->answerAllMessages(MsgAnswer::No);
    WorkspaceOptions options;
    options.dialogs.reset(dialogs);
    auto ws = std::make_unique<Workspace>(std::move(options));
    if (startProgram(*ws, {}) != StartOutcome::Running)
        return nullptr;
    return ws;
}

QString copyPath(FrmMain& main, const frmDocument& doc)
{
    RecoveryFolder& f = main.autoSave().folder();
    return f.folder() + f.session() + QStringLiteral(".%1.qcd").arg(doc.DocID());
}

// Edits through the document's operations: a new layer with a rectangle on
// it, the picture of the image region mirrored, the first region deleted.
void editThroughOperations(Workspace& ws, frmDocument& doc)
{
    FrmLayer& panel = ws.layers();
    panel.AddLayer();
    rectRegion(doc, 20, 24, 30, 18, panel.GetLayerID(panel.SelLayerIndex()));
    doc.RefreshAndDraw();
    doc.ClearSeled();
    doc.appendSeledRegion(kFixtureImageSlot);
    doc.setPathFlips(1);
    doc.ClearSeled();
    doc.appendSeledRegion(0);
    doc.DeleteIng();
}

// Opens the document given, edits it, waits until the timer's copy holds
// the edited state, writes that state to "expected.qcd" in the program
// folder, says "ready" and runs until it is killed.
const ChildPart recoveryEdit("RecoveryEdit", [](const QString& path) {
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<Workspace> ws = startScripted(dialogs);
    if (!ws)
        return 3;
    FrmMain& main = *ws->main();
    QTimer::singleShot(0, &main, [&] {
        main.OpenFile(true, path);
        frmDocument* doc = main.ActiveDocFrm();
        if (!doc) {
            QApplication::exit(4);
            return;
        }
        editThroughOperations(*ws, *doc);
        auto* poll = new QTimer(&main);
        QObject::connect(poll, &QTimer::timeout, &main, [&main, ws = ws.get(), doc, poll] {
            QFile copy(copyPath(main, *doc));
            if (!copy.open(QIODevice::ReadOnly))
                return;
            QTransform fit;
            doc->SetFitTrans(fit);
            doc->InitionalLayerSet();
            const QByteArray now = doc->store().EncodeDocument(*doc, fit);
            if (copy.readAll() != now)
                return;
            QFile expected(ws->folders().root() + QStringLiteral("expected.qcd"));
            if (expected.open(QIODevice::WriteOnly) && expected.write(now) == now.size()) {
                expected.close();
                poll->stop();
                say(QStringLiteral("ready"));
            }
        });
        poll->start(50);
    });
    return QApplication::exec();
});

// A start that answers the offer with the button named first in the
// argument ("Recover", "Discard" or "Later"); with "save" it then saves the
// active document. It prints every row offered and every document open,
// then ends through the main window.
const ChildPart recoveryAnswer("RecoveryAnswer", [](const QString& how) {
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<Workspace> ws = startScripted(dialogs);
    if (!ws)
        return 3;
    FrmMain& main = *ws->main();
    const QString button = how.section(QLatin1Char(' '), 0, 0);
    dialogs->answerWindow([button](QDialog& d) {
        auto& dialog = static_cast<FrmRecover&>(d);
        for (int i = 0; i < dialog.list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = dialog.list()->topLevelItem(i);
            say(QStringLiteral("row: ") + row->text(0) + QStringLiteral(" | ") + row->text(1));
        }
        for (QPushButton* b : {dialog.recoverButton(), dialog.discardButton(), dialog.laterButton()})
            if (b->text() == button)
                b->click();
    });
    QObject::connect(&main, &FrmMain::recoveryOffered, &main, [&main, how] {
        for (frmDocument* doc : main.documents())
            say(QStringLiteral("doc: ") + doc->windowTitle() + QStringLiteral(" | ") + doc->Tag());
        if (how.contains(QStringLiteral("save")))
            main.SaveFile();
        main.windowHandle()->close();
    });
    const int code = QApplication::exec();
    say(QStringLiteral("offers: %1").arg(dialogs->windowsRun()));
    for (const QString& text : dialogs->messageTexts())
        say(QStringLiteral("message: ") + text.simplified());
    return code;
});

// Opens the document, adds squares until it is busy, then in a loop adds
// one square and writes the copies, saying "wrote N" (N regions) after
// each write that completed. It runs until killed.
const ChildPart recoveryWriteLoop("RecoveryWriteLoop", [](const QString& path) {
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<Workspace> ws = startScripted(dialogs);
    if (!ws)
        return 3;
    FrmMain& main = *ws->main();
    QTimer::singleShot(0, &main, [&main, path] {
        main.OpenFile(true, path);
        frmDocument* doc = main.ActiveDocFrm();
        if (!doc) {
            QApplication::exit(4);
            return;
        }
        for (int i = 0; i < 1500; ++i)
            squareRegion(*doc, float(i % 40) * 10, float(i / 40) * 10, 6);
        auto* loop = new QTimer(&main);
        QObject::connect(loop, &QTimer::timeout, &main, [&main, doc] {
            squareRegion(*doc, 5, 5, 3);
            doc->markModified();
            if (main.autoSave().writeChanged() == 1)
                say(QStringLiteral("wrote %1").arg(doc->regionCount));
        });
        loop->start(0);
    });
    return QApplication::exec();
});

QByteArray dump(const QString& path)
{
    const ProgramRun run = runProgram({QStringLiteral("dump"), path});
    EXPECT_EQ(run.code, 0) << run.err.constData();
    return run.out;
}

// The dump with the names of image regions' working pictures left out:
// those name a file of the "Temps" folder of the program that wrote the
// document (its document number and picture version), not the picture,
// whose bytes are compared on their own.
QJsonObject comparableDump(const QString& path)
{
    QJsonObject doc = QJsonDocument::fromJson(dump(path)).object();
    QJsonArray regions = doc.value(QStringLiteral("regions")).toArray();
    for (QJsonValueRef r : regions) {
        QJsonObject o = r.toObject();
        if (o.value(QStringLiteral("kind")).toInt() == kImageRegion)
            o.remove(QStringLiteral("imageFile"));
        r = o;
    }
    doc.insert(QStringLiteral("regions"), regions);
    return doc;
}

std::optional<docfile::DocumentFile> decodeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return docfile::decodeDocument(f.readAll());
}

void setLong(const TestEnv& env, const char* name, qint32 value)
{
    Settings s(env.configPath());
    s.writeLong(QLatin1String(name), value);
}

} // namespace

// The test that matters: a program killed a moment after its copy loses
// nothing of the edit. The next start offers it; recovered and saved, the
// user's file equals the edited document, pictures included.
TEST(RecoveryProgram, AKilledProgramsWorkIsRecovered)
{
    TestEnv env;
    setLong(env, "AutoSaveSeconds", 1);
    const QString path = env.home() + QStringLiteral("icon.qcd");
    ASSERT_TRUE(QFile::copy(kFixture, path));
    {
        RunningChildPart program(QStringLiteral("RecoveryEdit"), path);
        ASSERT_TRUE(program.waitForOutput("ready\n", 30000)) << program.errors().constData();
        // Another program, meanwhile, takes nothing of the live one's.
        RecoveryFolder other(env.home() + QStringLiteral("Recovery/"));
        EXPECT_TRUE(other.takeOrphans().empty());
        other.releaseOrphans();
        program.kill();
    }
    const QString expected = env.home() + QStringLiteral("expected.qcd");
    EXPECT_NE(comparableDump(path), comparableDump(expected));   // the user's file does not have the edit yet

    const ProgramRun run = runChildPart(QStringLiteral("RecoveryAnswer"), QStringLiteral("Recover save"), 30000);
    EXPECT_EQ(run.code, 0) << run.err.constData();
    EXPECT_TRUE(run.out.contains(("row: icon.qcd | " + path + "\n").toUtf8())) << run.out.constData();
    EXPECT_TRUE(run.out.contains(("doc: icon.qcd* | " + path + "\n").toUtf8())) << run.out.constData();
    EXPECT_EQ(comparableDump(path), comparableDump(expected));
    const std::optional<docfile::DocumentFile> saved = decodeFile(path), edited = decodeFile(expected);
    ASSERT_TRUE(saved && edited);
    ASSERT_EQ(saved->regions.size(), edited->regions.size());
    EXPECT_EQ(saved->layers.size(), 2u);
    EXPECT_FALSE(saved->regions[kFixtureImageSlot].imageData.isEmpty());
    EXPECT_EQ(saved->regions[kFixtureImageSlot].imageData, edited->regions[kFixtureImageSlot].imageData);
    // Saved, then ended normally: nothing is left to offer.
    EXPECT_TRUE(QDir(env.home() + QStringLiteral("Recovery")).entryList(QDir::Files).isEmpty())
        << QDir(env.home() + QStringLiteral("Recovery")).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    const ProgramRun again = runChildPart(QStringLiteral("RecoveryAnswer"), QStringLiteral("Later"), 30000);
    EXPECT_TRUE(again.out.contains("offers: 0\n")) << again.out.constData();
}

// Kills at random moments of a loop of edits and copies: each round leaves
// one readable copy holding the last state a completed write announced or
// the one after it. Rounds: $QC_RECOVERY_KILL_ROUNDS (6 by default).
TEST(RecoveryProgram, AKillDuringACopyLeavesTheOldOrTheNewState)
{
    const int rounds = qEnvironmentVariableIsSet("QC_RECOVERY_KILL_ROUNDS")
                           ? qEnvironmentVariableIntValue("QC_RECOVERY_KILL_ROUNDS") : 6;
    std::mt19937 rng(20261213);
    std::uniform_int_distribution<int> delay(0, 300);
    const QRegularExpression wrote(QStringLiteral("wrote (\\d+)\n"));
    for (int round = 0; round < rounds; ++round) {
        TestEnv env;
        setLong(env, "AutoSaveMinutes", 0);   // only the loop writes
        const QString path = env.home() + QStringLiteral("icon.qcd");
        ASSERT_TRUE(QFile::copy(kFixture, path));
        int announced = 0;
        {
            RunningChildPart program(QStringLiteral("RecoveryWriteLoop"), path);
            ASSERT_TRUE(program.waitForOutput("wrote ", 30000)) << program.errors().constData();
            QThread::msleep(ulong(delay(rng)));
            program.kill();
            QRegularExpressionMatchIterator it = wrote.globalMatch(QString::fromLatin1(program.output()));
            while (it.hasNext())
                announced = it.next().captured(1).toInt();
        }
        ASSERT_GT(announced, 0) << round;
        RecoveryFolder next(env.home() + QStringLiteral("Recovery/"));
        const std::vector<RecoveryEntry> offered = next.takeOrphans();
        ASSERT_EQ(offered.size(), 1u) << round;
        ASSERT_TRUE(offered[0].readable) << round << ": " << offered[0].problem.toStdString();
        const std::optional<docfile::DocumentFile> copy = decodeFile(offered[0].documentPath);
        ASSERT_TRUE(copy.has_value());
        const int regions = int(copy->regions.size());
        EXPECT_TRUE(regions == announced || regions == announced + 1)
            << "round " << round << ": copy holds " << regions << ", last announced " << announced;
        next.releaseOrphans();
    }
}
