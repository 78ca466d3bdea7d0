// Recovery copies inside one program: what is copied and when, what a save,
// a close and the end of the program do to the copies, and the offer at the
// next start, with its bad cases.
#include "app/AutoSave.h"
#include "app/DocumentWindow.h"
#include "app/FrmMain.h"
#include "app/FrmRecover.h"
#include "controls/UserInfoTool.h"
#include "document/frmDocument.h"
#include "files/DocumentFileFormat.h"
#include "files/RecoveryFolder.h"
#include "history/ClsUnRedo.h"
#include "layers/FrmLayer.h"
#include "support/SquareRegion.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

frmDocument* newDocument(Workspace& ws, FrmMain& main)
{
    main.setPendingPageSize(64, 64);
    const int made = main.MakeDocumentWindow(QStringLiteral("Document-%1.qcd").arg(main.DocmentCount() + 1), {});
    EXPECT_EQ(made, 1);
    FrmLayer& panel = ws.layers();
    panel.reSet();
    panel.NewLayer();
    main.ActiveDocFrm()->InitionalLayerSet();
    return main.ActiveDocFrm();
}

// One recorded change: a square, drawn and redrawn as the tools leave one.
void edit(frmDocument& doc, float x)
{
    squareRegion(doc, x, 8, 12);
    doc.RefreshAndDraw();
}

QStringList copiesIn(const TestEnv& env)
{
    return QDir(env.home() + QStringLiteral("Recovery")).entryList({QStringLiteral("*.qcd")}, QDir::Files);
}

std::optional<docfile::DocumentFile> readCopy(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return docfile::decodeDocument(f.readAll());
}

// Answers the offer with one of its buttons; the rows shown are kept.
struct OfferAnswer {
    QStringList rows;            // "caption | file | note"
    bool recoverEnabled = false;
};
std::function<void(QDialog&)> pressButton(const QString& caption, OfferAnswer& seen)
{
    return [caption, &seen](QDialog& d) {
        auto& dialog = static_cast<FrmRecover&>(d);
        QTreeWidget* list = dialog.list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            seen.rows << row->text(0) + QStringLiteral(" | ") + row->text(1) + QStringLiteral(" | ") + row->text(3);
        }
        seen.recoverEnabled = dialog.recoverButton()->isEnabled();
        for (QPushButton* b : {dialog.recoverButton(), dialog.discardButton(), dialog.laterButton()})
            if (b->text() == caption)
                b->click();
    };
}

} // namespace

// A copy is written for a changed document only, once per change, and
// leaves the document as it was: "*", history and file name. Saving and
// closing with "No" take the copy away.
TEST(AutoSave, CopiesFollowChangesAndNeverActAsASave)
{
    TestEnv env;
    FrmMain& main = env.ws().createMain();
    frmDocument* doc = newDocument(env.ws(), main);
    AutoSave& copies = main.autoSave();
    EXPECT_EQ(copies.writeChanged(), 0);   // nothing changed yet

    edit(*doc, 4);
    ASSERT_TRUE(doc->isModified());
    const QString caption = doc->windowTitle();
    const qint32 pointer = doc->history().Pointer();
    EXPECT_EQ(copies.writeChanged(), 1);
    EXPECT_EQ(doc->windowTitle(), caption);
    EXPECT_TRUE(doc->Tag().isEmpty());
    EXPECT_EQ(doc->history().Pointer(), pointer);
    EXPECT_EQ(copies.writeChanged(), 0);   // unchanged since the copy
    EXPECT_EQ(copiesIn(env).size(), 1);

    edit(*doc, 30);
    EXPECT_EQ(copies.writeChanged(), 1);
    const std::optional<docfile::DocumentFile> copy =
        readCopy(env.home() + QStringLiteral("Recovery/") + copiesIn(env).front());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->regions.size(), 2u);
    EXPECT_EQ(copy->layers.size(), 1u);

    // A layer added counts as a change of a changed document.
    env.ws().layers().AddLayer();
    EXPECT_EQ(copies.writeChanged(), 1);

    const QString path = env.home() + QStringLiteral("saved.qcd");
    env.dialogs().answerFile(path);
    main.SaveFile();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(copiesIn(env).isEmpty());
    EXPECT_EQ(copies.writeChanged(), 0);   // saved: nothing to keep

    edit(*doc, 50);
    EXPECT_EQ(copies.writeChanged(), 1);
    env.dialogs().answerMessage(MsgAnswer::No);
    main.windowOf(doc)->close();
    EXPECT_TRUE(copiesIn(env).isEmpty());
}

// The interval comes from "AutoSaveMinutes" (1 when missing, 0 off);
// "AutoSaveSeconds" above 0 replaces it.
TEST(AutoSave, IntervalFromTheSettings)
{
    struct Case { const char* name; std::optional<qint32> minutes; qint32 seconds; int ms; };
    const Case cases[] = {
        {"missing", std::nullopt, 0, 60000},   {"off", 0, 0, 0},
        {"five minutes", 5, 0, 300000},         {"negative", -3, 0, 60000},
        {"more than a day", 100000, 0, 86400000}, {"seconds for tests", 0, 1, 1000},
    };
    for (const Case& c : cases) {
        TestEnv env;
        if (c.minutes)
            env.ws().settings().writeLong(QStringLiteral("AutoSaveMinutes"), *c.minutes);
        env.ws().settings().writeLong(QStringLiteral("AutoSaveSeconds"), c.seconds);
        FrmMain& main = env.ws().createMain();
        EXPECT_EQ(main.autoSave().intervalMs(), c.ms) << c.name;
    }
}

// Two documents, one saved and one not, in a program that ends without
// closing them: the next start offers the unsaved one only, and recovers it
// modified, under its caption, in a window of its own. The old copy goes
// once the new program has its own; closing with "No" takes that too.
TEST(AutoSave, OnlyTheUnsavedDocumentIsOfferedAndRecovered)
{
    TestEnv env;
    {
        ScriptedDialogs* dialogs = nullptr;
        std::unique_ptr<Workspace> ws = env.makeWorkspace(&dialogs);
        FrmMain& main = ws->createMain();
        frmDocument* unsaved = newDocument(*ws, main);
        edit(*unsaved, 4);
        edit(*unsaved, 24);
        frmDocument* saved = newDocument(*ws, main);
        edit(*saved, 10);
        EXPECT_EQ(main.autoSave().writeChanged(), 2);
        dialogs->answerFile(env.home() + QStringLiteral("kept.qcd"));
        main.SaveFile();
        EXPECT_EQ(copiesIn(env).size(), 1);
    }   // gone without closing its documents, as a crash

    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<Workspace> ws = env.makeWorkspace(&dialogs);
    FrmMain& main = ws->createMain();
    OfferAnswer seen;
    dialogs->answerWindow(pressButton(QStringLiteral("Recover"), seen));
    main.offerRecovery();
    EXPECT_EQ(seen.rows, QStringList{QStringLiteral("Document-1.qcd | (never saved) | ")});
    ASSERT_EQ(main.documents().size(), 1);
    frmDocument* doc = main.documents().front();
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Document-1.qcd*"));
    EXPECT_TRUE(doc->Tag().isEmpty());
    EXPECT_EQ(doc->regionCount, 2);
    EXPECT_EQ(ws->layers().LayerCount(), 1);
    // The copy now belongs to this program; a later start finds none.
    ASSERT_EQ(copiesIn(env).size(), 1);
    EXPECT_TRUE(copiesIn(env).front().startsWith(main.autoSave().folder().session()));

    dialogs->answerMessage(MsgAnswer::No);
    main.windowOf(doc)->close();
    EXPECT_TRUE(copiesIn(env).isEmpty());
    main.offerRecovery();   // nothing left: no window
    EXPECT_EQ(dialogs->windowsRun(), 1);
}

// A program that runs keeps its copies: another one offers nothing of them.
// The end of the program through its window deletes them all.
TEST(AutoSave, ALiveProgramsCopiesAreNotOffered)
{
    TestEnv env;
    FrmMain& first = env.ws().createMain();
    edit(*newDocument(env.ws(), first), 4);
    ASSERT_EQ(first.autoSave().writeChanged(), 1);

    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<Workspace> second = env.makeWorkspace(&dialogs);
    second->createMain().offerRecovery();
    EXPECT_EQ(dialogs->windowsRun(), 0);
    EXPECT_EQ(copiesIn(env).size(), 1);
    second.reset();

    env.dialogs().answerAllMessages(MsgAnswer::No);
    EXPECT_TRUE(first.close());
    EXPECT_TRUE(QDir(env.home() + QStringLiteral("Recovery")).entryList(QDir::Files).isEmpty());
}

// A copy cut short is listed with a note and can only be discarded; a copy
// whose document file has gone comes back under that name, and "&Save"
// writes the file again.
TEST(AutoSave, DamagedCopiesAndVanishedFiles)
{
    TestEnv env;
    const QString gone = env.home() + QStringLiteral("gone.qcd");
    QString damaged;
    {
        std::unique_ptr<Workspace> ws = env.makeWorkspace();
        FrmMain& main = ws->createMain();
        frmDocument* doc = newDocument(*ws, main);
        edit(*doc, 4);
        doc->setTag(gone);
        doc->setWindowTitle(QStringLiteral("gone.qcd*"));
        frmDocument* other = newDocument(*ws, main);
        edit(*other, 4);
        ASSERT_EQ(main.autoSave().writeChanged(), 2);
        damaged = main.autoSave().folder().folder() + main.autoSave().folder().session()
                  + QStringLiteral(".%1.qcd").arg(other->DocID());
    }
    ASSERT_TRUE(QFile::resize(damaged, 100));

    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<Workspace> ws = env.makeWorkspace(&dialogs);
    FrmMain& main = ws->createMain();
    OfferAnswer seen;
    dialogs->answerWindow(pressButton(QStringLiteral("Recover"), seen));
    main.offerRecovery();
    ASSERT_EQ(seen.rows.size(), 2);
    EXPECT_TRUE(seen.rows.filter(QStringLiteral("gone.qcd | ") + gone + QStringLiteral(" | ")).size() == 1)
        << seen.rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(seen.rows.filter(QStringLiteral("cannot be read")).size(), 1);
    ASSERT_EQ(main.documents().size(), 1);
    frmDocument* doc = main.documents().front();
    EXPECT_EQ(doc->Tag(), gone);
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("gone.qcd*"));
    main.SaveFile();
    EXPECT_TRUE(QFile::exists(gone));
    EXPECT_TRUE(dialogs->messages().empty());

    // The damaged copy is offered again, alone, and discarded.
    std::unique_ptr<Workspace> third;
    {
        dialogs->answerMessage(MsgAnswer::No);
        main.windowOf(doc)->close();
    }
    ScriptedDialogs* thirdDialogs = nullptr;
    third = env.makeWorkspace(&thirdDialogs);
    OfferAnswer again;
    thirdDialogs->answerWindow(pressButton(QStringLiteral("Discard"), again));
    third->createMain().offerRecovery();
    ASSERT_EQ(again.rows.size(), 1);
    EXPECT_FALSE(again.recoverEnabled);
    EXPECT_TRUE(copiesIn(env).isEmpty());
    EXPECT_TRUE(third->main()->documents().isEmpty());
}

// "Later" keeps the copies for the next start.
TEST(AutoSave, LaterKeepsTheCopiesForTheNextStart)
{
    TestEnv env;
    {
        std::unique_ptr<Workspace> ws = env.makeWorkspace();
        FrmMain& main = ws->createMain();
        edit(*newDocument(*ws, main), 4);
        ASSERT_EQ(main.autoSave().writeChanged(), 1);
    }
    for (const char* answer : {"Later", "Discard"}) {
        ScriptedDialogs* dialogs = nullptr;
        std::unique_ptr<Workspace> ws = env.makeWorkspace(&dialogs);
        OfferAnswer seen;
        dialogs->answerWindow(pressButton(QLatin1String(answer), seen));
        ws->createMain().offerRecovery();
        EXPECT_EQ(seen.rows.size(), 1) << answer;
        EXPECT_TRUE(ws->main()->documents().isEmpty()) << answer;
    }
    EXPECT_TRUE(copiesIn(env).isEmpty());
}

// A folder that cannot take the copies: one status bar message, no message
// box, and editing goes on; the message comes back only after a good write.
TEST(AutoSave, AnUnwritableFolderIsReportedOnceInTheStatusBar)
{
    TestEnv env;
    const QString folder = env.home() + QStringLiteral("Recovery");
    FrmMain& main = env.ws().createMain();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);   // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    frmDocument* doc = newDocument(env.ws(), main);
    for (int i = 0; i < 3; ++i) {
        edit(*doc, 4 + 10 * i);
        EXPECT_EQ(main.autoSave().writeChanged(), 0);
    }
    EXPECT_EQ(doc->regionCount, 3);
    EXPECT_TRUE(main.InfoTool()->InfoToolCaption().startsWith(QStringLiteral("Autosave failed: ")))
        << main.InfoTool()->InfoToolCaption().toStdString();
    EXPECT_TRUE(env.dialogs().messages().empty());
    if (const QString grabs = qEnvironmentVariable("QC_GRAB_DIR"); !grabs.isEmpty()) {
        main.resize(900, 500);
        main.show();
        main.grab().save(grabs + QStringLiteral("/recover-status.png"));
    }

    // The tool hint takes its place again; a further failure does not repeat it.
    main.InfoTool()->setInfoToolCaption(QStringLiteral("hint"));
    edit(*doc, 50);
    EXPECT_EQ(main.autoSave().writeChanged(), 0);
    EXPECT_EQ(main.InfoTool()->InfoToolCaption(), QStringLiteral("hint"));

    QFile::remove(folder);
    EXPECT_EQ(main.autoSave().writeChanged(), 1);
    EXPECT_TRUE(main.autoSave().failure().isEmpty());
}

// The offer lists caption, file and time of each copy; the note column shows
// only when a copy cannot be read, and "Recover" needs a readable one.
TEST(AutoSave, TheOfferListsEveryCopy)
{
    RecoveryEntry good;
    good.info = {QStringLiteral("/home/user/icons/toolbar.qcd"), QStringLiteral("toolbar.qcd"),
                 QDateTime(QDate(2026, 12, 13), QTime(9, 30, 5)), 1};
    good.readable = true;
    RecoveryEntry fresh = good;
    fresh.info.file.clear();
    fresh.info.caption = QStringLiteral("Document-2.qcd");
    RecoveryEntry bad = good;
    bad.info.caption = QStringLiteral("broken.qcd");
    bad.readable = false;
    bad.problem = QStringLiteral("the copy cannot be read (cut short)");

    FrmRecover readable({good, fresh});
    EXPECT_TRUE(readable.list()->isColumnHidden(3));
    EXPECT_TRUE(readable.recoverButton()->isEnabled());
    EXPECT_EQ(readable.list()->topLevelItem(1)->text(1), QStringLiteral("(never saved)"));
    EXPECT_EQ(readable.choice(), FrmRecover::Choice::Later);   // closed by its box: kept

    FrmRecover mixed({good, fresh, bad});
    EXPECT_FALSE(mixed.list()->isColumnHidden(3));
    EXPECT_EQ(mixed.list()->topLevelItem(2)->text(3), bad.problem);
    if (const QString folder = qEnvironmentVariable("QC_GRAB_DIR"); !folder.isEmpty()) {
        mixed.show();
        mixed.grab().save(folder + QStringLiteral("/recover-offer.png"));
    }
    FrmRecover none({bad});
    EXPECT_FALSE(none.recoverButton()->isEnabled());
}

// A file handed over while the offer is open waits for its answer. Opened
// meanwhile, it would take its name from the recovered copy of the same
// file; afterwards the recovered window, which is that file, comes forward.
TEST(AutoSave, AFileHandedOverDuringTheOfferOpensAfterIt)
{
    TestEnv env;
    const QString path = env.home() + QStringLiteral("icon.qcd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QC_FIXTURES "/docfile/mixed.qcd"), path));
    {
        std::unique_ptr<Workspace> ws = env.makeWorkspace();
        FrmMain& main = ws->createMain();
        main.OpenFile(true, path);
        edit(*main.ActiveDocFrm(), 4);
        ASSERT_EQ(main.autoSave().writeChanged(), 1);
    }
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<Workspace> ws = env.makeWorkspace(&dialogs);
    FrmMain& main = ws->createMain();
    int openDuringOffer = -1;
    dialogs->answerWindow([&](QDialog& d) {
        main.LinkExecute(QLatin1Char('"') + path + QLatin1Char('"'));
        openDuringOffer = int(main.documents().size());
        static_cast<FrmRecover&>(d).recoverButton()->click();
    });
    main.offerRecovery();
    EXPECT_EQ(openDuringOffer, 0);
    ASSERT_EQ(main.documents().size(), 1);
    const frmDocument* recovered = main.documents()[0];
    EXPECT_EQ(recovered->windowTitle(), QStringLiteral("icon.qcd*"));
    EXPECT_EQ(recovered->Tag(), path);
    EXPECT_EQ(recovered->regionCount, 4);
    EXPECT_EQ(main.requestedFiles(), QStringList{path});
}
