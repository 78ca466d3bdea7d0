// The print dialog on scripted printers: the picture fitted into the
// printable area, the size boxes feeding each other once, bad input in the
// boxes, the handles and arrow keys, the page set-up, and the jobs it sends:
// one per copy, at the rectangle the preview shows, errors reported.
#include "app/FrmMain.h"
#include "app/Workspace.h"
#include "document/frmDocument.h"
#include "support/ScriptedPrinters.h"
#include "support/TestEnv.h"
#include "FrmPrintSupport.h"
#include "MainWindowSupport.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The scripted printers are installed into the workspace, which then owns them; printers keeps a
// raw pointer so tests can script failures, metrics and page setup and read the recorded jobs.
struct PrintFixture {
    TestEnv env;
    MainWithFiles main{env.ws()};
    ScriptedPrinters* printers = nullptr;

    explicit PrintFixture(QSize page = QSize(64, 48))
    {
        auto p = std::make_unique<ScriptedPrinters>();
        printers = p.get();
        env.ws().setPrinters(std::move(p));
        main.nextNewPage = page;
        // The document is created after the printers are installed, with the size given, 64 x 48
        // unless stated.
        main.newDocument();
    }
    frmDocument& doc() { return *main.ActiveDocFrm(); }
};

// The box is read as a number; text that does not parse gives 0.
double box(QDialog& d, const char* name)
{
    return child<QLineEdit>(d, name)->text().toDouble();
}

} // namespace

TEST(FrmPrint, LargePageIsFittedThenATypedWidthGrowsTheHeightAndShowsTheNote)
{
    // A 1024-pixel square page is too large for the preview, so the dialog shrinks it to fit the
    // printable area.
    PrintFixture f(QSize(1024, 1024));
    FrmPrint d(f.env.ws(), f.doc(), &f.main);
    d.show();
    const QRectF area = printableInPreview(d.paperMetrics(), d.paper());
    // The area is widened by 0.01 so that floating-point rounding at the edges does not fail
    // containment.
    EXPECT_TRUE(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(d.pictureRect()));
    EXPECT_LT(d.pictureRect().width(), 1024);
    EXPECT_FALSE(d.isNoteShown());
    // While the picture is centred the position boxes are disabled; clicking chkCenter enables
    // them.
    EXPECT_FALSE(child<QLineEdit>(d, "PosLeft")->isEnabled());
    EXPECT_TRUE(printButton(d, QStringLiteral("&Print"))->isEnabled());

    QTest::mouseClick(child<QCheckBox>(d, "chkCenter"), Qt::LeftButton);
    EXPECT_TRUE(child<QLineEdit>(d, "PosLeft")->isEnabled());
    const double width = box(d, "PosWidth"), height = box(d, "PosHeight");
    typeInto(child<QLineEdit>(d, "PosWidth"), QStringLiteral("12.50"));
    // The height box moves by the same amount the width did: if both read 8.00, typing 12.50 makes
    // the height 12.50.
    EXPECT_NEAR(box(d, "PosHeight"), height + (12.5 - width), 0.011);
    // 12.50 / 0.04 gives 312.5 preview pixels.
    EXPECT_NEAR(d.pictureRect().width(), 12.5 / 0.04, 0.01);
    // The wider tolerance allows for the height box holding only two decimals.
    EXPECT_NEAR(d.pictureRect().height(), (height + 12.5 - width) / 0.04, 0.3);
    // Once a size has been typed, the note and its warning icon are shown.
    EXPECT_TRUE(d.isNoteShown());
    EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("WarningIcon"))->isVisible());
}

TEST(FrmPrint, PositionBoxesIgnoreOrClampBadInput)
{
    PrintFixture f;
    FrmPrint d(f.env.ws(), f.doc(), &f.main);
    d.show();
    QTest::mouseClick(child<QCheckBox>(d, "chkCenter"), Qt::LeftButton);
    for (const char* name : {"PosLeft", "PosTop", "PosWidth", "PosHeight"}) {
        // The inputs cover letters, zero, a negative, a value overflowing to huge, an 8-digit
        // number, a lone minus and an empty box.
        for (const char* text : {"abc", "0", "-5", "1e308", "99999999", "-", ""}) {
            SCOPED_TRACE(std::string(name) + " = \"" + text + "\"");
            typeInto(child<QLineEdit>(d, name), QLatin1String(text));
            const QRectF r = d.pictureRect();
            // Whatever was typed, the rectangle keeps a finite position, at least one preview
            // pixel in each direction, and stays within 20000 of the origin.
            EXPECT_TRUE(std::isfinite(r.left()) && std::isfinite(r.top()));
            EXPECT_GE(r.width(), 1);
            EXPECT_GE(r.height(), 1);
            EXPECT_LE(std::abs(r.left()) + r.width(), 20000 + 1);
        }
    }
    // Letters alone change nothing.
    PrintFixture g;
    FrmPrint e(g.env.ws(), g.doc(), &g.main);
    QTest::mouseClick(child<QCheckBox>(e, "chkCenter"), Qt::LeftButton);
    const QRectF untouched = e.pictureRect();
    typeInto(child<QLineEdit>(e, "PosLeft"), QStringLiteral("xyz"));
    // The boxes keep two decimals: a quarter of a preview pixel.
    EXPECT_NEAR(e.pictureRect().left(), untouched.left(), 0.25);
    EXPECT_NEAR(e.pictureRect().top(), untouched.top(), 0.25);
    // The size is compared exactly, because a rejected left box must not touch the width or the
    // height.
    EXPECT_EQ(e.pictureRect().size(), untouched.size());
}

TEST(FrmPrint, ThreeCopiesAreThreeJobsAtThePlacedRectangle)
{
    PrintFixture f;
    FrmPrint d(f.env.ws(), f.doc(), &f.main);
    d.show();
    // Two clicks on the spin bar's upper arrow take the copies from 1 to 3.
    clickSpinUp(d);
    clickSpinUp(d);
    EXPECT_EQ(child<QLineEdit>(d, "txtCopies")->text(), QStringLiteral("3"));
    QTest::mouseClick(printButton(d, QStringLiteral("&Print")), Qt::LeftButton);
    // Each copy is sent as a separate job.
    ASSERT_EQ(f.printers->jobs.size(), 3u);
    const QRectF want = deviceRectOfPicture(d.paperMetrics(), d.paper(), d.pictureRect());
    for (const ScriptedPrinters::Job& job : f.printers->jobs) {
        EXPECT_EQ(job.printer, QStringLiteral("Office Laser"));
        // The job carries the 64 x 48 picture at its own size, and the scaling is carried by
        // target.
        EXPECT_EQ(job.picture.size(), QSize(64, 48));
        EXPECT_EQ(job.target, want);
    }
    // Centred in the printable area of the sheet (device pixels from its corner).
    const PaperMetrics& m = d.paperMetrics();
    // want is in device pixels from the printable corner, so a centred picture has its centre at
    // half the printable size.
    EXPECT_NEAR(want.center().x(), m.printableWidth() / 2, 2.0);
    EXPECT_NEAR(want.center().y(), m.printableHeight() / 2, 2.0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(f.env.dialogs().messages().empty());
    // Printing also writes printdata.png into the environment's home folder.
    EXPECT_TRUE(QFileInfo::exists(f.env.home() + QStringLiteral("printdata.png")));
}

TEST(FrmPrint, PrinterErrorsAreReportedAndTheDialogStays)
{
    struct Case {
        const char* name;
        bool gone;
        const char* cause;
    } cases[] = {{"printer in error", false, "out of paper"}, {"printer gone", true, "no longer available"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintFixture f;
        FrmPrint d(f.env.ws(), f.doc(), &f.main);
        d.show();
        if (c.gone)
            f.printers->gone << QStringLiteral("Office Laser");
        else
            f.printers->failWith = QString::fromLatin1(c.cause);
        // The error box's answer is queued before the click that shows it.
        f.env.dialogs().answerMessage(MsgAnswer::Ok);
        QTest::mouseClick(printButton(d, QStringLiteral("&Print")), Qt::LeftButton);
        ASSERT_EQ(f.env.dialogs().messages().size(), 1u);
        const QString text = f.env.dialogs().messages()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("Office Laser"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.cause))) << text.toStdString();
        // A failed print records no job, and the dialog is not accepted.
        EXPECT_TRUE(f.printers->jobs.empty());
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
}

TEST(FrmPrint, ZeroPaperMetricsDisablePrinting)
{
    PrintFixture f;
    // A default-constructed PaperMetrics for the default printer is enough to disable Print and
    // keep the note hidden.
    f.printers->metrics[QStringLiteral("Office Laser")] = PaperMetrics{};
    FrmPrint d(f.env.ws(), f.doc(), &f.main);
    d.show();
    EXPECT_FALSE(printButton(d, QStringLiteral("&Print"))->isEnabled());
    EXPECT_FALSE(d.isNoteShown());
    // Choosing a printer with a sheet brings printing back.
    auto* list = child<QComboBox>(d, "cbPrinters");
    list->setFocus();
    // End moves to the PDF printer, which has a real sheet, and Print is enabled again.
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(f.printers->current, kPdfPrinterName);
    EXPECT_TRUE(printButton(d, QStringLiteral("&Print"))->isEnabled());
}

TEST(FrmPrint, HandlesAndArrowKeysRewriteTheBoxes)
{
    PrintFixture f;
    FrmPrint d(f.env.ws(), f.doc(), &f.main);
    d.show();
    QTest::mouseClick(child<QCheckBox>(d, "chkCenter"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(d, "chkBounding"), Qt::LeftButton);
    QWidget* pre = d.previewArea();
    const QRectF r0 = d.pictureRect();

    // A move from inside the picture.
    const QPoint from = r0.center().toPoint();
    QTest::mousePress(pre, Qt::LeftButton, {}, from);
    QTest::mouseMove(pre, from + QPoint(5, 3));
    QTest::mouseMove(pre, from + QPoint(10, 6));
    QTest::mouseRelease(pre, Qt::LeftButton, {}, from + QPoint(10, 6));
    EXPECT_NEAR(box(d, "PosLeft"), (r0.left() + 10) * 0.04, 0.011);
    EXPECT_NEAR(box(d, "PosTop"), (r0.top() + 6) * 0.04, 0.011);
    // A move keeps the size: the width box is unchanged.
    EXPECT_NEAR(box(d, "PosWidth"), r0.width() * 0.04, 0.011);

    // The bottom-right handle scales freely without fitting.
    const QRectF r1 = d.pictureRect();
    const QPoint corner = r1.bottomRight().toPoint();
    QTest::mousePress(pre, Qt::LeftButton, {}, corner);
    QTest::mouseMove(pre, corner + QPoint(20, 4));
    QTest::mouseRelease(pre, Qt::LeftButton, {}, corner + QPoint(20, 4));
    // A tolerance of one pixel covers the toPoint rounding of the corner.
    EXPECT_NEAR(d.pictureRect().width(), r1.width() + 20, 1.0);
    EXPECT_NEAR(d.pictureRect().height(), r1.height() + 4, 1.0);
    EXPECT_NEAR(box(d, "PosWidth"), d.pictureRect().width() * 0.04, 0.011);

    // One preview pixel per arrow key; the boxes follow on release.
    const double left = box(d, "PosLeft"), top = box(d, "PosTop");
    pre->setFocus();
    QTest::keyClick(pre, Qt::Key_Right);
    QTest::keyClick(pre, Qt::Key_Down);
    QTest::keyClick(pre, Qt::Key_Down);
    EXPECT_NEAR(box(d, "PosLeft"), left + 0.04, 0.011);
    EXPECT_NEAR(box(d, "PosTop"), top + 0.08, 0.011);

    // While fitting, a corner keeps the picture's proportions.
    QTest::mouseClick(child<QCheckBox>(d, "chkCenter"), Qt::LeftButton);
    const QRectF r2 = d.pictureRect();
    const QPoint c2 = r2.bottomRight().toPoint();
    QTest::mousePress(pre, Qt::LeftButton, {}, c2);
    QTest::mouseMove(pre, c2 + QPoint(-30, -2));
    QTest::mouseRelease(pre, Qt::LeftButton, {}, c2 + QPoint(-30, -2));
    const QRectF r3 = d.pictureRect();
    // Dragging the corner 30 pixels inward shrinks the width by more than 5 while the
    // width-to-height ratio holds within 0.05.
    EXPECT_LT(r3.width(), r2.width() - 5);
    EXPECT_NEAR(r3.width() / r3.height(), r2.width() / r2.height(), 0.05);
}

TEST(FrmPrint, PrintSetRecomputesThePaperWithoutRefitting)
{
    PrintFixture f;
    FrmPrint d(f.env.ws(), f.doc(), &f.main);
    d.show();
    const QRectF picture = d.pictureRect();
    const QRectF paper = d.paper().paper;
    // The next page setup returns a sheet wider than it is tall, with 25-unit margins.
    f.printers->afterPageSetup = PaperMetrics{1169, 827, 25, 25, 25, 25};   // landscape
    QTest::mouseClick(printButton(d, QStringLiteral("Print &Set")), Qt::LeftButton);
    EXPECT_EQ(f.printers->pageSetups, 1);
    EXPECT_GT(d.paper().paper.width(), d.paper().paper.height());
    EXPECT_NE(d.paper().paper, paper);
    // The paper is recomputed but the picture rectangle is kept exactly as it was.
    EXPECT_EQ(d.pictureRect(), picture);
    // Cancelled: nothing changes.
    f.printers->afterPageSetup.reset();
    const QRectF landscape = d.paper().paper;
    QTest::mouseClick(printButton(d, QStringLiteral("Print &Set")), Qt::LeftButton);
    EXPECT_EQ(d.paper().paper, landscape);
}

TEST(FrmPrint, NoPrinterAtAllGivesTheWarning)
{
    PrintFixture f;
    // With no printer names, F9 shows the warning and no dialog is run.
    f.printers->names.clear();
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    ASSERT_TRUE(showActive(f.main));
    QTest::keyClick(&f.main, Qt::Key_F9);
    EXPECT_EQ(f.env.dialogs().messageTexts(), QStringList{QStringLiteral("Sorry, no printers installed.")});
    EXPECT_EQ(f.env.dialogs().windowsRun(), 0);
}

// Not a check: writes pictures of the dialog for a person to look at when
// QC_GRAB_DIR is set.
TEST(FrmPrint, GrabForReview)
{
    // Without QC_GRAB_DIR the test is skipped.
    const QByteArray dir = qgetenv("QC_GRAB_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "QC_GRAB_DIR not set";
    PrintFixture f(QSize(300, 200));
    f.doc().setBackgroundColor(sysRgb(0, 128, 255));
    FrmPrint d(f.env.ws(), f.doc(), &f.main);
    d.show();
    d.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/print-fit.png"));
    QTest::mouseClick(child<QCheckBox>(d, "chkCenter"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(d, "chkBounding"), Qt::LeftButton);
    typeInto(child<QLineEdit>(d, "PosWidth"), QStringLiteral("12.00"));
    d.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/print-note.png"));
    // A second fixture with default-constructed metrics captures the disabled state next to the
    // normal one.
    PrintFixture z;
    z.printers->metrics[QStringLiteral("Office Laser")] = PaperMetrics{};
    FrmPrint e(z.env.ws(), z.doc(), &z.main);
    e.show();
    e.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/print-zero.png"));
}

TEST(FrmPrint, CopiesBoxTakesTheWindowColourWhileTheSpinBarHasTheFocus)
{
    PrintFixture f;
    FrmPrint d(f.env.ws(), f.doc(), &f.main);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* copies = child<QLineEdit>(d, "txtCopies");
    // The copies box is expected to switch between the button face and the base colour.
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor window = QApplication::palette().color(QPalette::Base);
    // The palette's two colours must differ, or the checks below could not tell the two states
    // apart.
    ASSERT_NE(face, window);
    EXPECT_EQ(copies->palette().color(QPalette::Base), face);
    // Focusing the spin bar gives the copies box the base colour, and moving focus to another box
    // brings the button face back.
    child<QScrollBar>(d, "sbCopies")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(copies->palette().color(QPalette::Base), window);
    child<QLineEdit>(d, "PosWidth")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(copies->palette().color(QPalette::Base), face);
}
