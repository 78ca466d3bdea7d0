// The export dialog from the main window: its remembered settings and
// value mapping, the preview of every icon entry, the file name rules, and
// the whole way from drawing a rectangle to an icon every reader accepts.
#include "app/FrmExport.h"
#include "app/FrmMain.h"
#include "document/Canvas.h"
#include "document/frmDocument.h"
#include "platform/Settings.h"
#include "support/PictureReaders.h"
#include "support/SquareRegion.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Matches the caption exactly, mnemonic ampersand included, and returns the first matching button,
// or nullptr when there is none.
QPushButton* button(QDialog& d, const QString& caption)
{
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Used as a scripted answer for a dialog window; the ASSERT is allowed here because the function
// returns void.
void pressOk(QDialog& d)
{
    QPushButton* ok = button(d, QStringLiteral("&OK"));
    ASSERT_NE(ok, nullptr);
    ok->click();
}

} // namespace

TEST(FrmExport, StoredChoicesAreMappedAndChecksFollowTheFirstRunRule)
{
    // Checked against the cases below: with FirstRUN 0 both boxes come up ticked whatever
    // ExportSmooth says, and with FirstRUN 1 Smooth follows ExportSmooth while Transparent follows
    // ExportTransp, which is written as 0 for every case.
    struct Case {
        int quality, interMode;
        int firstRun, smooth;
        bool smoothChecked, transChecked;
    } cases[] = {
        {0, 5, 1, 1, true, false}, {1, 1, 1, 0, false, false}, {2, 5, 0, 0, true, true},
        {3, 2, 0, 1, true, true},  {4, 6, 1, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        // A fresh environment for each case, so settings written by one dialog cannot leak into
        // the next.
        TestEnv env;
        MainWithFiles main(env.ws());
        main.newDocument();
        Settings& s = env.ws().settings();
        s.writeLong(QStringLiteral("ExportQuality"), c.quality);
        s.writeLong(QStringLiteral("FirstRUN"), c.firstRun);
        s.writeLong(QStringLiteral("ExportSmooth"), c.smooth);
        s.writeLong(QStringLiteral("ExportTransp"), 0);
        {
            FrmExport d(env.ws(), *main.ActiveDocFrm(), &main);
            EXPECT_EQ(d.interMode(), c.interMode);
            // smoothMode is 4 while Smooth is ticked and -1 while it is not.
            EXPECT_EQ(d.smoothMode(), c.smoothChecked ? 4 : -1);
            const QList<QCheckBox*> checks = d.findChildren<QCheckBox*>();
            for (QCheckBox* box : checks) {
                if (box->text() == QStringLiteral("&Transparent")) {
                    EXPECT_EQ(box->isChecked(), c.transChecked);
                }
                if (box->text() == QStringLiteral("S&mooth")) {
                    // A click flips the box, so the mode must flip with it.
                    box->click();
                    EXPECT_EQ(d.smoothMode(), c.smoothChecked ? -1 : 4);
                }
            }
            d.findChildren<QComboBox*>()[0]->setCurrentIndex(1);
            // The dialog is cancelled, not accepted, yet the checks below show that its choices
            // were still stored.
            d.reject();
        }
        // The combo index set just before, 1, is what is stored.
        EXPECT_EQ(s.readLong(QStringLiteral("ExportSizes")), 1);
        // Stored as 1 when Smooth was ticked at close; the click flipped the initial state, so a
        // case that started ticked stores 0.
        EXPECT_EQ(s.readLong(QStringLiteral("ExportSmooth")), c.smoothChecked ? 0 : 1);
    }
}

TEST(FrmExport, PreviewShowsEveryEntryAtItsSizeAndFollowsTheOptions)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    const int r = rectRegion(doc, 5, 5, 50, 30);
    doc.regions[size_t(r)].fillColor = 0xFFE04010u;
    doc.regions[size_t(r)].dirty = true;
    FrmExport d(env.ws(), doc, &main);
    ASSERT_EQ(d.previewEntries().size(), 4u);   // 51 x 31 with its border: 48, 32, 24, 16
    int expect[] = {48, 32, 24, 16};
    // Every preview entry is square, at its icon size.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(d.previewEntries()[i].size(), QSize(expect[i], expect[i]));
    // "Page size": the 64 x 48 page gives the 64 entry too.
    d.findChildren<QComboBox*>()[0]->setCurrentIndex(1);
    // The page, 64 x 48, allows one size more than the 51 x 31 drawing does.
    EXPECT_EQ(d.previewEntries().size(), 5u);
    d.show();
    // Grabbing shows that the dialog paints; the image is kept only when QC_GRAB_DIR is set.
    const QImage shot = d.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // Where a look at the dialog is wanted, QC_GRAB_DIR names the folder.
    if (qEnvironmentVariableIsSet("QC_GRAB_DIR"))
        shot.save(qEnvironmentVariable("QC_GRAB_DIR") + QStringLiteral("/export-dialog.png"));
    d.reject();
}

TEST(FrmExport, NamesGetTheFilterExtensionMetafilesAreRefusedAndReplacingIsAsked)
{
    QTemporaryDir dir;
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    rectRegion(doc, 5, 5, 40, 20);
    ScriptedDialogs& script = env.dialogs();

    script.answerWindow(pressOk);
    // The typed name has no extension; filter 2 adds ".png", which the read-back below looks for.
    script.answerFile(dir.filePath(QStringLiteral("plain")), 2);
    FrmExport::run(env.ws(), doc, &main);
    EXPECT_EQ(readWithPillow(dir.filePath(QStringLiteral("plain.png"))).entries.size(), 1u);

    script.answerWindow(pressOk);
    // Filter 5 with an ".emf" name is refused with a message that starts "emf: ", and no file is
    // written.
    script.answerFile(dir.filePath(QStringLiteral("drawing.emf")), 5);
    script.answerMessage(MsgAnswer::Ok);
    FrmExport::run(env.ws(), doc, &main);
    ASSERT_FALSE(script.messages().empty());
    EXPECT_TRUE(script.messages().back().text.startsWith(QStringLiteral("emf: ")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("drawing.emf"))));

    const QString old = dir.filePath(QStringLiteral("old.png"));
    MainWithFiles::writeFile(old);
    script.answerWindow(pressOk);
    script.answerFile(old, 2);
    // "No" to the replace question leaves the old file as writeFile made it, which the read-back
    // below confirms.
    script.answerMessage(MsgAnswer::No);
    FrmExport::run(env.ws(), doc, &main);
    EXPECT_EQ(script.messages().back().text, QStringLiteral("File was Exist! Is Replace and Save ?"));
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Quillcraft"));
    EXPECT_EQ(script.messages().back().buttons, MsgButtons::YesNoCancel);
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("40 30"));
    // Every scripted answer was consumed, so each run asked for exactly the windows, files and
    // messages that were scripted.
    EXPECT_TRUE(script.scriptUsedUp());
}

// The whole way: a rectangle drawn with the rectangle tool, File >
// "&Export..." > "ICO Windows Icon File", OK, a name; every reader lists
// the icon's entries and Pillow finds the drawing in them.
TEST(FrmExport, RectangleDrawnAndExportedAsAnIconEveryReaderAccepts)
{
    QTemporaryDir dir;
    TestEnv env;
    MainWithFiles main(env.ws());
    main.nextNewPage = QSize(200, 150);
    main.show();
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    doc.RefreshAndDraw(true);
    QWidget* surface = doc.surface();
    // Page points are turned into surface points by adding the view offset, as the mouse events
    // need.
    const QPoint o(int(doc.viewOffset.X), int(doc.viewOffset.Y));
    env.ws().tool().ToolForKey(Qt::Key_R);
    QTest::mouseMove(surface, o + QPoint(20, 20));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, o + QPoint(20, 20));
    // A middle step between press and release, so the tool sees a drag rather than a jump.
    QTest::mouseMove(surface, o + QPoint(90, 60));
    QTest::mouseMove(surface, o + QPoint(160, 100));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, o + QPoint(160, 100));
    ASSERT_EQ(doc.regionCount, 1);
    // Filled as the colours panel would fill the selected rectangle.
    doc.regions[0].fillColor = 0xFF3070D0u;
    doc.regions[0].dirty = true;

    const QString ico = dir.filePath(QStringLiteral("drawn.ico"));
    env.dialogs().answerWindow(pressOk);
    env.dialogs().answerFile(ico, 1);
    choose(main, {"&File", "&Export...", "ICO Windows Icon File"});
    EXPECT_TRUE(env.dialogs().scriptUsedUp());
    // The drag spans 140 x 80, so 256 is left out and 128 is the largest entry, by the same rule
    // that gave 48 for the 51-wide drawing above.
    const std::vector<int> sizes = {128, 64, 48, 32, 24, 16};
    // Four independent readers must all open the file without error and list the same six widths
    // in the same order.
    for (const ReaderAnswer& a : {readWithIcotool(ico), readWithIdentify(ico), readWithPillow(ico), readWithQt(ico)}) {
        SCOPED_TRACE(a.reader.toStdString());
        EXPECT_EQ(a.code, 0);
        EXPECT_EQ(a.err, QString());
        ASSERT_EQ(a.entries.size(), sizes.size());
        for (size_t i = 0; i < sizes.size(); ++i)
            EXPECT_EQ(a.entries[i].width, sizes[i]);
    }
    const QImage first = readWithPillow(ico).entries[0].pixels;
    // At 128 wide, the 140 x 80 drawing is about 73 pixels high and centred vertically; the middle
    // pixel is opaque, and row 2, above the band, is transparent.
    EXPECT_EQ(qAlpha(first.pixel(64, 64)), 255);
    EXPECT_EQ(qAlpha(first.pixel(64, 2)), 0);
}
