// Documents as files and windows: new, open, save, save as, the recent-files
// list, closing documents and the document numbers behind temporary files.
#include "app/DocumentWindow.h"
#include "app/FrmMain.h"
#include "app/FrmPage.h"
#include "controls/Toolbars.h"
#include "controls/UserInfoTool.h"
#include "support/SquareRegion.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString fileIn(const TestEnv& env, const QString& name)
{
    return env.home() + name;
}

// A named document with unsaved changes, opened from a file of its own.
frmDocument* openChanged(MainWithFiles& main, const QString& path)
{
    MainWithFiles::writeFile(path);
    main.OpenFile(true, path);
    frmDocument* doc = main.ActiveDocFrm();
    doc->setWindowTitle(doc->windowTitle() + QLatin1Char('*'));
    return doc;
}

TEST(RecentFiles, ElevenOpenedKeepTheLastTenNewestFirst)
{
    TestEnv env;
    QStringList paths;
    {
        MainWithFiles main(env.ws());
        for (int i = 0; i < 11; ++i) {
            paths << fileIn(env, QStringLiteral("icon%1.qcd").arg(i));
            MainWithFiles::writeFile(paths.back());
            main.OpenFile(true, paths.back());
        }
        QStringList expected;
        for (int i = 10; i >= 1; --i)
            expected << paths[i];
        EXPECT_EQ(main.recentFiles(), expected);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(env.ws().settings().readString(QStringLiteral(" %1MRU").arg(i)), expected[i]);

        // Opening one already in the list (after closing its window) keeps the order.
        main.documentArea()->closeAllSubWindows();
        main.OpenFile(true, paths[5]);
        EXPECT_EQ(main.recentFiles(), expected);

        // The menu shows the same list, and choosing an entry opens it.
        main.documentArea()->closeAllSubWindows();
        QAction* first = entry(main, {QStringLiteral("&File"), FrmMain::recentFileCaption(paths[10])});
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        first->trigger();
        ASSERT_NE(main.ActiveDocFrm(), nullptr);
        EXPECT_EQ(main.ActiveDocFrm()->Tag(), paths[10]);
    }
    // A later start reads the list back; a file that has gone is skipped and
    // the rest close up.
    QFile::remove(paths[9]);
    MainWithFiles again(env.ws());
    EXPECT_EQ(again.recentFiles().size(), 9);
    EXPECT_EQ(again.recentFiles().front(), paths[10]);
    EXPECT_EQ(again.recentFiles()[1], paths[8]);
}

// An entry skipped at start (its file gone) must not come back beside its
// own copy once the list is written again.
TEST(RecentFiles, SkippedEntriesDoNotReturnAsDuplicates)
{
    TestEnv env;
    const QString a = fileIn(env, QStringLiteral("a.qcd")), b = fileIn(env, QStringLiteral("b.qcd"));
    MainWithFiles::writeFile(a);
    MainWithFiles::writeFile(b);
    Settings& s = env.ws().settings();
    s.writeString(QStringLiteral(" 0MRU"), a);
    s.writeString(QStringLiteral(" 1MRU"), QStringLiteral("/gone/x.qcd"));
    s.writeString(QStringLiteral(" 2MRU"), b);
    s.writeString(QStringLiteral(" 3MRU"), QStringLiteral("/gone/y.qcd"));
    {
        MainWithFiles main(env.ws());
        EXPECT_EQ(main.recentFiles(), (QStringList{a, b}));
        const QString c = fileIn(env, QStringLiteral("c.qcd"));
        MainWithFiles::writeFile(c);
        main.OpenFile(true, c);
        EXPECT_EQ(main.recentFiles(), (QStringList{c, a, b}));
    }
    MainWithFiles again(env.ws());
    EXPECT_EQ(again.recentFiles().size(), 3);
}

TEST(RecentFiles, LongPathsAreShortenedInTheMenu)
{
    struct Case { QString path; QString caption; };
    const Case cases[] = {
        {QStringLiteral("/a/b.qcd"), QStringLiteral("/a/b.qcd")},
        {QStringLiteral("/home/ann/icon12.qcd"), QStringLiteral("/home/ann/icon12.qcd")},       // 20: whole
        {QStringLiteral("/home/ann/icon123.qcd"), QStringLiteral("/home/ann/\\...\\con123.qcd")}, // 21
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrmMain::recentFileCaption(c.path), c.caption) << c.path.toStdString();
    EXPECT_EQ(QStringLiteral("/home/ann/icon12.qcd").size(), 20);
}

TEST(OpenFile, DialogFilterCancelAndAnAlreadyOpenFile)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    env.dialogs().answerFile(std::nullopt);
    main.OpenFile(false);
    ASSERT_EQ(env.dialogs().fileDialogs().size(), 1u);
    EXPECT_FALSE(env.dialogs().fileDialogs()[0].save);
    EXPECT_EQ(env.dialogs().fileDialogs()[0].request.title, QStringLiteral("Open File..."));
    EXPECT_EQ(env.dialogs().fileDialogs()[0].request.filter, QStringLiteral("Quillcraft (*.qcd)|*.qcd"));
    EXPECT_EQ(main.DocmentCount(), 0);

    const QString a = fileIn(env, QStringLiteral("wide.qcd"));
    MainWithFiles::writeFile(a, 120, 80);
    env.dialogs().answerFile(a);
    main.OpenFile(false);
    ASSERT_EQ(main.DocmentCount(), 1);
    frmDocument* first = main.ActiveDocFrm();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("wide.qcd"));
    EXPECT_EQ(first->Tag(), a);
    EXPECT_EQ(first->pageWidth, 120);   // the stored page size
    EXPECT_EQ(first->pageHeight, 80);
    EXPECT_TRUE(main.ToolbarVs1()->GetButtonEnable(3));

    // A second document, then the first path again: its window comes back
    // to the front, nothing is read or made.
    main.OpenFile(true, openChanged(main, fileIn(env, QStringLiteral("other.qcd")))->Tag());
    main.OpenFile(true, a);
    EXPECT_EQ(main.DocmentCount(), 2);
    EXPECT_EQ(main.ActiveDocFrm(), first);
}

TEST(OpenFile, UnreadableFileLeavesTheDocumentsAsTheyWere)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.OpenFile(true, fileIn(env, QStringLiteral("missing.qcd")));
    EXPECT_EQ(main.DocmentCount(), 0);
    EXPECT_TRUE(main.documentArea()->subWindowList().isEmpty());
    EXPECT_TRUE(main.recentFiles().isEmpty());
}

// Until the document file is there, opening and saving say so and change nothing.
// Through the real document file: a saved document opens again with its
// items; a file that is not a document is refused and leaves nothing behind.
TEST(OpenFile, SavesAndReopensRealDocumentsAndRefusesOthers)
{
    TestEnv env;
    FrmMain main(env.ws());
    main.setPendingPageSize(64, 48);
    ASSERT_EQ(main.MakeDocumentWindow(QStringLiteral("Document-1.qcd"), QString()), 1);
    squareRegion(*main.ActiveDocFrm(), 10, 10, 20);
    const QString saved = fileIn(env, QStringLiteral("saved.qcd"));
    env.dialogs().answerFile(saved);
    main.SaveFile();
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(main.ActiveDocFrm()->Tag(), saved);

    main.documentArea()->closeAllSubWindows();
    main.OpenFile(true, saved);
    ASSERT_EQ(main.DocmentCount(), 1);
    frmDocument* reopened = main.ActiveDocFrm();
    EXPECT_EQ(reopened->windowTitle(), QStringLiteral("saved.qcd"));
    EXPECT_EQ(reopened->pageWidth, 64);
    EXPECT_EQ(reopened->pageHeight, 48);
    ASSERT_EQ(reopened->regionCount, 1);
    EXPECT_EQ(reopened->regions[0].edgeCount, 4);
    EXPECT_EQ(main.recentFiles(), QStringList{saved});

    // A changed document saved over its own file: the file is replaced whole.
    squareRegion(*reopened, 35, 10, 10);
    reopened->setWindowTitle(QStringLiteral("saved.qcd*"));
    main.SaveFile();
    EXPECT_EQ(reopened->windowTitle(), QStringLiteral("saved.qcd"));
    main.documentArea()->closeAllSubWindows();
    main.OpenFile(true, saved);
    ASSERT_EQ(main.DocmentCount(), 1);
    EXPECT_EQ(main.ActiveDocFrm()->regionCount, 2);
    EXPECT_EQ(QDir(env.home()).entryList({QStringLiteral("saved*")}, QDir::Files), QStringList{QStringLiteral("saved.qcd")});

    const QString broken = fileIn(env, QStringLiteral("broken.qcd"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("QLW  not really a document");
    f.close();
    env.dialogs().answerMessage(MsgAnswer::Ok);
    main.OpenFile(true, broken);
    EXPECT_EQ(env.dialogs().messageTexts().last(), QStringLiteral("Invalid File"));
    EXPECT_EQ(main.DocmentCount(), 1);
    EXPECT_EQ(main.recentFiles(), QStringList{saved});
}

TEST(SaveFile, NamedUnchangedDocumentWritesNothing)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    const QString path = fileIn(env, QStringLiteral("kept.qcd"));
    MainWithFiles::writeFile(path);
    main.OpenFile(true, path);
    choose(main, {QStringLiteral("&File"), QStringLiteral("&Save")});
    EXPECT_TRUE(main.stored.isEmpty());
    EXPECT_TRUE(env.dialogs().fileDialogs().empty());

    // With "*" it writes to its own file and drops the mark.
    main.ActiveDocFrm()->setWindowTitle(QStringLiteral("kept.qcd*"));
    choose(main, {QStringLiteral("&File"), QStringLiteral("&Save")});
    EXPECT_EQ(main.stored, QStringList{path});
    EXPECT_EQ(main.ActiveDocFrm()->windowTitle(), QStringLiteral("kept.qcd"));

    // A failed write keeps the mark: the changes are still unsaved.
    main.failStore = true;
    main.ActiveDocFrm()->setWindowTitle(QStringLiteral("kept.qcd*"));
    main.SaveFile();
    EXPECT_EQ(main.ActiveDocFrm()->windowTitle(), QStringLiteral("kept.qcd*"));
}

// An unnamed document always asks for a name; onto an existing file only
// "Yes" to the replace question writes.
TEST(SaveFile, UnnamedDocumentAsksForANameAndBeforeReplacing)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.setPendingPageSize(50, 40);
    main.MakeDocumentWindow(QStringLiteral("Document-1.qcd"), QString());
    frmDocument* doc = main.ActiveDocFrm();
    doc->setWindowTitle(QStringLiteral("Document-1.qcd*"));
    const QString existing = fileIn(env, QStringLiteral("taken.qcd"));
    MainWithFiles::writeFile(existing);

    struct Step { std::optional<MsgAnswer> answer; bool written; };
    const Step steps[] = {{MsgAnswer::No, false}, {MsgAnswer::Cancel, false}, {MsgAnswer::Yes, true}};
    for (const Step& s : steps) {
        env.dialogs().answerFile(existing);
        env.dialogs().answerMessage(*s.answer);
        main.SaveFile();
        EXPECT_EQ(main.stored.contains(existing), s.written);
    }
    const MessageRequest& q = env.dialogs().messages().back();
    EXPECT_EQ(q.text, QStringLiteral("File was Exist! Is Replace and Save ?"));
    EXPECT_EQ(q.icon, MsgIcon::Warning);
    EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("taken.qcd"));
    EXPECT_EQ(doc->Tag(), existing);
    const auto& dialog = env.dialogs().fileDialogs().back();
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.request.filter, QStringLiteral("Quillcraft source file (*.qcd)|*.qcd"));

    // Save As writes under the new name even without changes.
    const QString renamed = fileIn(env, QStringLiteral("renamed.qcd"));
    env.dialogs().answerFile(renamed);
    choose(main, {QStringLiteral("&File"), QStringLiteral("Save &As...")});
    EXPECT_EQ(main.stored.back(), renamed);
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("renamed.qcd"));
}

// A name typed without an extension is saved with ".qcd", so that the Open
// dialog's filter shows it; the replace question is about that file. A name
// with an extension of its own is kept.
TEST(SaveFile, ANameWithoutAnExtensionGetsTheDocumentsOwn)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    MainWithFiles::writeFile(fileIn(env, QStringLiteral("taken.qcd")));
    struct Case { const char* typed; const char* written; bool asks; };
    const Case cases[] = {
        {"plain", "plain.qcd", false}, {"dot.", "dot.qcd", false},
        {"logo.v2", "logo.v2", false}, {"taken", "taken.qcd", true},
    };
    for (const Case& c : cases) {
        main.setPendingPageSize(50, 40);
        main.MakeDocumentWindow(QStringLiteral("Document-1.qcd"), QString());
        env.dialogs().answerFile(fileIn(env, QLatin1String(c.typed)));
        if (c.asks)
            env.dialogs().answerMessage(MsgAnswer::Yes);
        const size_t asked = env.dialogs().messages().size();
        choose(main, {QStringLiteral("&File"), QStringLiteral("&Save")});
        EXPECT_EQ(main.stored.back(), fileIn(env, QLatin1String(c.written))) << c.typed;
        EXPECT_EQ(main.ActiveDocFrm()->windowTitle(), QLatin1String(c.written)) << c.typed;
        EXPECT_EQ(env.dialogs().messages().size() - asked, c.asks ? 1u : 0u) << c.typed;
    }
    EXPECT_TRUE(env.dialogs().scriptUsedUp());
}

// The status hint says "Saving..." while the toolbar's Save writes, and
// comes back afterwards.
TEST(SaveFile, StatusHintShowsSavingMeanwhile)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    const QString path = fileIn(env, QStringLiteral("s.qcd"));
    openChanged(main, path);
    emit main.ToolbarVs1()->Release(3, 1, 0, 0, 0);
    EXPECT_EQ(main.stored, QStringList{path});
    EXPECT_EQ(main.hintsAtStore, QStringList{QStringLiteral("Saving...")});
    EXPECT_EQ(main.InfoTool()->InfoToolCaption(), QStringLiteral("Activates the Selection tool."));
}

TEST(NewDocument, TheNewDialogGivesThePageSize)
{
    TestEnv env;
    FrmMain main(env.ws());
    // Answer the modal dialog once it is up: a preset-free 512 x 512 page
    // on first use; type 200 x 100 and press "&Ok".
    QTimer::singleShot(0, [] {
        auto* page = qobject_cast<FrmPage*>(QApplication::activeModalWidget());
        ASSERT_NE(page, nullptr);
        const QList<QLineEdit*> boxes = page->findChildren<QLineEdit*>();
        for (QLineEdit* box : boxes)
            if (box->text() == QStringLiteral("512")) {
                box->selectAll();
                QTest::keyClicks(box, box == boxes.front() ? QStringLiteral("200") : QStringLiteral("100"));
            }
        page->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    choose(main, {QStringLiteral("&File"), QStringLiteral("&New...") + QString(12, QLatin1Char(' '))});
    ASSERT_EQ(main.DocmentCount(), 1);
    frmDocument* doc = main.ActiveDocFrm();
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Document-1.qcd"));
    EXPECT_EQ(QSize(doc->pageWidth, doc->pageHeight), QSize(200, 100));
    EXPECT_TRUE(main.ToolbarVs1()->GetButtonEnable(3));
    EXPECT_TRUE(entry(main, {QStringLiteral("&File"), QStringLiteral("&Save")})->isEnabled());
    EXPECT_EQ(env.ws().activeDocument(), doc);
}

// Documents are made maximised; the menu bar's restore box brings them back
// to their own size (the page and some room), cascaded in the document
// area, not to bare title bars.
TEST(MakeDocumentWindow, RestoreBoxGivesMaximisedDocumentsTheirSize)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.resize(1000, 700);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.newDocument();
    main.nextNewPage = QSize(200, 150);
    main.newDocument();
    QCoreApplication::processEvents();
    ASSERT_TRUE(main.documentArea()->currentSubWindow()->isMaximized());

    // The restore box: the middle one of the controls at the menu bar's right end.
    QWidget* controls = main.menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(controls, nullptr);
    QStyleOptionComplex opt;
    opt.initFrom(controls);
    opt.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QRect restore = controls->style()->subControlRect(QStyle::CC_MdiControls, &opt,
                                                            QStyle::SC_MdiNormalButton, controls);
    QTest::mouseClick(controls, Qt::LeftButton, Qt::NoModifier, restore.center());
    QCoreApplication::processEvents();

    const QRect area = main.documentArea()->viewport()->rect();
    QList<QPoint> corners;
    for (frmDocument* doc : main.documents()) {
        const DocumentWindow* w = main.windowOf(doc);
        ASSERT_FALSE(w->isMaximized()) << doc->windowTitle().toStdString();
        EXPECT_GE(doc->width(), doc->pageWidth) << doc->windowTitle().toStdString();
        EXPECT_GE(doc->height(), doc->pageHeight) << doc->windowTitle().toStdString();
        EXPECT_TRUE(area.contains(w->geometry())) << doc->windowTitle().toStdString();
        corners << w->pos();
    }
    ASSERT_EQ(corners.size(), 2);
    EXPECT_NE(corners[0], corners[1]);   // cascaded, not stacked on one another
}

TEST(MakeDocumentWindow, RefusesPageSizesNoBufferCanHold)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    for (QSize bad : {QSize(0, 10), QSize(10, FrmPage::kMaxSide + 1), QSize(99999999, 99999999)}) {
        env.dialogs().answerMessage(MsgAnswer::Ok);
        main.setPendingPageSize(bad.width(), bad.height());
        EXPECT_EQ(main.MakeDocumentWindow(QStringLiteral("Document-1.qcd"), QString()), 0);
    }
    EXPECT_EQ(main.DocmentCount(), 0);
    EXPECT_EQ(env.dialogs().messages().size(), 3u);
}

// Closing two of three documents, one with "&Close" and one with its own
// close box, leaves one; the File entries stay enabled until the last goes.
TEST(ClosingDocuments, TwoWaysBothCountOnce)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    for (int i = 0; i < 3; ++i)
        main.newDocument();
    ASSERT_EQ(main.DocmentCount(), 3);
    choose(main, {QStringLiteral("&File"), QStringLiteral("&Close")});
    QMdiSubWindow* other = main.documentArea()->subWindowList().front();
    other->close();
    other->close();   // a second close of the same window counts nothing
    EXPECT_EQ(main.DocmentCount(), 1);
    for (const char* caption : {"&Save", "Save &As...", "&Import...", "&Export...", "&Close"})
        EXPECT_TRUE(entry(main, {QStringLiteral("&File"), QLatin1String(caption)})->isEnabled()) << caption;

    choose(main, {QStringLiteral("&File"), QStringLiteral("&Close")});
    EXPECT_EQ(main.DocmentCount(), 0);
    EXPECT_EQ(env.ws().activeDocument(), nullptr);
    for (const char* caption : {"&Save", "Save &As...", "&Close"})
        EXPECT_FALSE(entry(main, {QStringLiteral("&File"), QLatin1String(caption)})->isEnabled()) << caption;
    EXPECT_FALSE(main.ToolbarVs1()->GetButtonEnable(3));
}

// Document numbers name temporary files; open A and B, close A, make a new
// one: the new number is not B's, and closing deletes only "<number>_…".
TEST(ClosingDocuments, NumbersAreNeverSharedAndOnlyOwnTempFilesGo)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    main.newDocument();
    const QList<frmDocument*> docs = main.documents();
    const int a = docs[0]->DocID(), b = docs[1]->DocID();
    const QString temps = env.ws().folders().temps();
    // A's own picture, and pictures whose names merely start with A's number.
    const QString own = QString::number(a) + QStringLiteral("_1.png");
    const QString longer = QString::number(a) + QStringLiteral("0_2.png");
    const QString doubled = QString::number(a) + QString::number(a) + QStringLiteral("_1.png");
    const QString others = QString::number(b) + QStringLiteral("_1.png");
    for (const QString& name : {own, longer, doubled, others})
        MainWithFiles::writeFile(temps + name);

    main.windowOf(docs[0])->close();
    main.newDocument();
    QList<int> ids;
    for (frmDocument* d : main.documents())
        ids << d->DocID();
    ASSERT_EQ(ids.size(), 2);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_FALSE(ids.contains(a));

    EXPECT_FALSE(QFile::exists(temps + own));
    for (const QString& name : {longer, doubled, others})
        EXPECT_TRUE(QFile::exists(temps + name)) << name.toStdString();
}

TEST(ClosingDocuments, ChangedDocumentAsksAndStaysWhenTheSaveIsCancelled)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    frmDocument* doc = main.ActiveDocFrm();
    doc->setWindowTitle(QStringLiteral("Document-1.qcd*"));

    env.dialogs().answerMessage(MsgAnswer::Yes);
    env.dialogs().answerFile(std::nullopt);   // the name dialog cancelled
    choose(main, {QStringLiteral("&File"), QStringLiteral("&Close")});
    const MessageRequest& q = env.dialogs().messages().front();
    EXPECT_EQ(q.text, QStringLiteral("Current image has been changed.\n\nSave changes before continuing ?"));
    EXPECT_EQ(q.title, QStringLiteral("Quillcraft"));
    EXPECT_EQ(q.icon, MsgIcon::Warning);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(main.DocmentCount(), 1);
    EXPECT_EQ(main.ActiveDocFrm(), doc);

    env.dialogs().answerMessage(MsgAnswer::No);   // discard
    choose(main, {QStringLiteral("&File"), QStringLiteral("&Close")});
    EXPECT_EQ(main.DocmentCount(), 0);
    EXPECT_TRUE(main.stored.isEmpty());
}

// At the end of the program every document is asked about; "Yes" saves that
// document, not the active one; a save that does not complete keeps the
// program open.
TEST(ClosingMainWindow, EachDocumentSavesItselfAndACancelKeepsTheWindow)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.show();
    frmDocument* first = openChanged(main, fileIn(env, QStringLiteral("first.qcd")));
    main.newDocument();   // active, unchanged
    main.newDocument();
    main.ActiveDocFrm()->setWindowTitle(QStringLiteral("Document-3.qcd*"));

    env.dialogs().answerMessage(MsgAnswer::Yes);   // first.qcd: saved to its own file
    env.dialogs().answerMessage(MsgAnswer::Yes);   // Document-3: the name dialog is cancelled
    env.dialogs().answerFile(std::nullopt);
    EXPECT_FALSE(main.close());
    EXPECT_EQ(main.stored, QStringList{first->Tag()});
    EXPECT_EQ(main.DocmentCount(), 1);
    EXPECT_TRUE(main.isVisible());

    env.dialogs().answerMessage(MsgAnswer::No);
    EXPECT_TRUE(main.close());
    EXPECT_EQ(main.DocmentCount(), 0);
}

// Windows closed but not yet deleted (their deletion waits for the event
// loop) have left the window list; when the main window is destroyed then,
// their documents go with its members and must not call back into it while
// it is taken down (the sanitizer build reports such a call).
TEST(ClosingMainWindow, DestroyedWhileClosedDocumentsAwaitDeletion)
{
    TestEnv env;
    QList<QPointer<frmDocument>> docs;
    {
        MainWithFiles main(env.ws());
        main.show();
        for (int i = 0; i < 3; ++i) {
            main.newDocument();
            docs << main.ActiveDocFrm();
        }
        main.documentArea()->subWindowList().at(0)->close();
        main.documentArea()->subWindowList().at(0)->close();
        ASSERT_EQ(main.DocmentCount(), 1);
        ASSERT_EQ(main.documentArea()->subWindowList().size(), 1);
        EXPECT_TRUE(docs[0] && docs[1]);   // closed, not deleted
        EXPECT_EQ(env.ws().activeDocument(), docs[2]);
    }
    for (const QPointer<frmDocument>& doc : docs)
        EXPECT_TRUE(doc.isNull());
    EXPECT_EQ(env.ws().activeDocument(), nullptr);
}

} // namespace
