// Printing to a PDF file with the program's own printers, read back by
// poppler: F9 on the main window opens the dialog, which offers the PDF
// printer; copies become pages of one A4 file on which the picture covers
// the rectangle the preview placed it in, white elsewhere. A missing or
// unwritable name prints nothing and leaves the dialog open.
#include "app/FrmMain.h"
#include "app/Workspace.h"
#include "document/frmDocument.h"
#include "support/PictureReaders.h"
#include "support/TestEnv.h"
#include "FrmPrintSupport.h"
#include "MainWindowSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every pixel of `page` at least 2 px inside `r` has the picture's colour,
// every pixel at least 2 px outside it is white; sampled on a grid.
void expectPictureAt(const QImage& page, const QRectF& r, QRgb colour)
{
    // Bad samples are counted rather than reported one by one, so each failing page gives two
    // totals instead of thousands of failures.
    int wrongInside = 0, wrongOutside = 0;
    // Only every third pixel in each direction is sampled, which is enough to find a misplaced
    // edge or a stray mark.
    for (int y = 0; y < page.height(); y += 3) {
        for (int x = 0; x < page.width(); x += 3) {
            // Containment is tested at the pixel's centre, so pixel (x, y) counts as inside r only
            // when its middle is.
            const QPointF p(x + 0.5, y + 0.5);
            const QRgb c = page.pixel(x, y);
            // Each channel may differ by up to 8, which leaves room for the renderer's
            // antialiasing and colour conversion.
            auto near = [c](QRgb want) {
                return std::abs(qRed(c) - qRed(want)) <= 8 && std::abs(qGreen(c) - qGreen(want)) <= 8
                    && std::abs(qBlue(c) - qBlue(want)) <= 8;
            };
            // A 4-pixel band around the edge goes unchecked: for r spanning x 10 to 50, samples
            // from 12 to 48 must have the picture's colour, samples before 8 or past 52 must be
            // white, and those in between are skipped.
            if (r.adjusted(2, 2, -2, -2).contains(p))
                wrongInside += !near(colour);
            else if (!r.adjusted(-2, -2, 2, 2).contains(p))
                wrongOutside += !near(qRgb(255, 255, 255));
        }
    }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
}

// The members are built in declaration order: env first, then the main window on env's workspace,
// then a temporary directory that is removed along with the fixture.
struct PdfFixture {
    TestEnv env;
    MainWithFiles main{env.ws()};
    QTemporaryDir out;

    PdfFixture()
    {
        // nextNewPage sets the size that newDocument gives the page, 64 x 48.
        main.nextNewPage = QSize(64, 48);
        main.newDocument();
        // A blue page printed opaque: the picture is one solid rectangle.
        main.ActiveDocFrm()->setBackgroundColor(sysRgb(0, 0, 255));
    }
};

} // namespace

TEST(PrintToPdf, F9ThenTwoCopiesUpAndPrintWritesAThreePageA4File)
{
    PdfFixture f;
    const QString pdf = f.out.path() + QStringLiteral("/three.pdf");
    QRectF target;
    PaperMetrics metrics;
    QStringList offered;
    // Both answers are queued before F9: the file name answers the save dialog that Print raises,
    // and the lambda scripts the print dialog while it runs.
    f.env.dialogs().answerFile(pdf);
    // The lambda captures by reference and copies out what it needs, because the dialog is gone
    // once the run returns.
    f.env.dialogs().answerWindow([&](QDialog& d) {
        auto* list = child<QComboBox>(d, "cbPrinters");
        for (int i = 0; i < list->count(); ++i)
            offered << list->itemText(i);
        // The PDF printer is the list's last entry.
        list->setFocus();
        // End selects the last entry, which the test then expects to be the PDF printer.
        QTest::keyClick(list, Qt::Key_End);
        // Two clicks on the upper arrow raise the copies from 1 to 3, so three pages are expected.
        clickSpinUp(d);
        clickSpinUp(d);
        auto& dialog = static_cast<FrmPrint&>(d);
        metrics = dialog.paperMetrics();
        // deviceRectOfPicture turns the preview rectangle into device units measured from the
        // printable corner.
        target = deviceRectOfPicture(metrics, dialog.paper(), dialog.pictureRect());
        QTest::mouseClick(printButton(d, QStringLiteral("&Print")), Qt::LeftButton);
    });
    ASSERT_TRUE(showActive(f.main));
    QTest::keyClick(&f.main, Qt::Key_F9);
    // Exactly one dialog window ran, so F9 opened the print dialog once.
    EXPECT_EQ(f.env.dialogs().windowsRun(), 1);
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(offered.last(), QStringLiteral("Print to File (PDF)"));
    // Any message fails the test, and the streamed texts show which message it was.
    EXPECT_TRUE(f.env.dialogs().messages().empty()) << f.env.dialogs().messageTexts().join(' ').toStdString();
    ASSERT_EQ(f.env.dialogs().fileDialogs().size(), 1u);
    // The filter is passed as description and pattern joined by '|'.
    EXPECT_EQ(f.env.dialogs().fileDialogs()[0].request.filter, QStringLiteral("PDF Files (*.pdf)|*.pdf"));

    const PdfInfo info = readPdfInfo(pdf);
    // A non-zero code means the PDF could not be read, and err carries the reader's output.
    ASSERT_EQ(info.code, 0) << info.err.toStdString();
    EXPECT_EQ(info.pages, 3);
    // A4 in points is 595.28 x 841.89 (210 x 297 mm at 72 points per inch), checked to within one
    // point.
    EXPECT_NEAR(info.pageSize.width(), 595.28, 1.0);
    EXPECT_NEAR(info.pageSize.height(), 841.89, 1.0);

    // The target is measured from the printable corner, 10 mm in (the PDF
    // keeps margins in whole points: 28 pt).
    EXPECT_NEAR(metrics.offsetLeft / metrics.physicalWidth * 210.0, 10.0, 0.2);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        // Rendered at 72 dpi, one image pixel is one PDF point, so the image is about 595 pixels
        // wide.
        const QImage image = renderPdfPage(pdf, page, 72);
        ASSERT_FALSE(image.isNull());
        // k turns device units into image pixels, because physicalWidth spans the whole sheet.
        const double k = image.width() / metrics.physicalWidth;
        // The target is measured from the printable corner, so the margins are added back before
        // scaling.
        const QRectF expected((target.left() + metrics.offsetLeft) * k, (target.top() + metrics.offsetTop) * k,
                              target.width() * k, target.height() * k);
        // The 64 x 48 picture keeps its size in the preview: centred in the printable area.
        EXPECT_NEAR(expected.center().x(), image.width() / 2.0, 2.0);
        expectPictureAt(image, expected, qRgb(0, 0, 255));
    }
}

TEST(PrintToPdf, MovedPictureLandsWhereTheBoxesPutIt)
{
    PdfFixture f;
    const QString pdf = f.out.path() + QStringLiteral("/moved.pdf");
    QRectF target;
    PaperMetrics metrics;
    f.env.dialogs().answerFile(pdf);
    f.env.dialogs().answerWindow([&](QDialog& d) {
        auto* list = child<QComboBox>(d, "cbPrinters");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        // Clicking chkCenter enables the position boxes, which are disabled while the picture is
        // centred.
        QTest::mouseClick(child<QCheckBox>(d, "chkCenter"), Qt::LeftButton);
        auto& dialog = static_cast<FrmPrint&>(d);
        const QRectF printable = printableInPreview(dialog.paperMetrics(), dialog.paper());
        // The boxes count 0.04 per preview pixel with two decimals: a printable edge at 20 preview
        // pixels plus 10 is typed as 1.20.
        typeInto(child<QLineEdit>(d, "PosLeft"), QString::number((printable.left() + 10) * 0.04, 'f', 2));
        typeInto(child<QLineEdit>(d, "PosTop"), QString::number((printable.top() + 20) * 0.04, 'f', 2));
        typeInto(child<QLineEdit>(d, "PosWidth"), QStringLiteral("4.00"));
        metrics = dialog.paperMetrics();
        target = deviceRectOfPicture(metrics, dialog.paper(), dialog.pictureRect());
        QTest::mouseClick(printButton(d, QStringLiteral("&Print")), Qt::LeftButton);
    });
    // The dialog is run directly rather than through F9; the call returns once the script has
    // pressed Print.
    FrmPrint::run(f.env.ws(), *f.main.ActiveDocFrm(), &f.main);
    ASSERT_EQ(readPdfInfo(pdf).pages, 1);
    const QImage image = renderPdfPage(pdf, 1, 72);
    ASSERT_FALSE(image.isNull());
    const double k = image.width() / metrics.physicalWidth;
    const QRectF expected((target.left() + metrics.offsetLeft) * k, (target.top() + metrics.offsetTop) * k,
                          target.width() * k, target.height() * k);
    // 100 preview pixels wide, near the top-left corner of the printable area.
    EXPECT_LT(expected.left(), image.width() / 4.0);
    // At 72 dpi the 100-pixel-wide preview picture covers more than 100 image pixels.
    EXPECT_GT(expected.width(), 100.0);
    expectPictureAt(image, expected, qRgb(0, 0, 255));
}

// The three Print clicks use up the three queued file answers in order: no name, a path in a
// missing folder (whose error is answered Ok), and an existing file whose replace prompt is
// answered No.
TEST(PrintToPdf, NoNameOrAnUnwritableTargetPrintsNothingAndTheDialogStays)
{
    PdfFixture f;
    const QString existing = f.out.path() + QStringLiteral("/kept.pdf");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // An empty optional answers the file dialog with no name, so nothing is written and no message
    // is shown.
    f.env.dialogs().answerFile(std::nullopt);
    f.env.dialogs().answerFile(f.out.path() + QStringLiteral("/no such folder/x.pdf"));
    f.env.dialogs().answerFile(existing);
    f.env.dialogs().answerMessage(MsgAnswer::Ok);    // the failure
    f.env.dialogs().answerMessage(MsgAnswer::No);    // do not replace
    f.env.dialogs().answerWindow([&](QDialog& d) {
        auto* list = child<QComboBox>(d, "cbPrinters");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        QPushButton* print = printButton(d, QStringLiteral("&Print"));
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(print, Qt::LeftButton);
            // After each refused attempt the dialog is still open, so the next click meets the
            // next queued answer.
            EXPECT_TRUE(d.isVisible());
        }
        QTest::mouseClick(printButton(d, QStringLiteral("&Cancel")), Qt::LeftButton);
    });
    FrmPrint::run(f.env.ws(), *f.main.ActiveDocFrm(), &f.main);
    const QStringList texts = f.env.dialogs().messageTexts();
    ASSERT_EQ(texts.size(), 2);
    // The failure message names the path it could not write.
    EXPECT_TRUE(texts[0].contains(QStringLiteral("no such folder/x.pdf"))) << texts[0].toStdString();
    EXPECT_EQ(texts[1], QStringLiteral("File was Exist! Is Replace and Save ?"));
    // The missing folder is not created as a side effect.
    EXPECT_FALSE(QFileInfo::exists(f.out.path() + QStringLiteral("/no such folder")));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    // Hidden files are listed too, so a leftover partial or temporary file beside kept.pdf would
    // fail the test.
    EXPECT_EQ(QDir(f.out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.pdf")});
}

TEST(PrintToPdf, AnsweringYesReplacesTheExistingFile)
{
    PdfFixture f;
    const QString pdf = f.out.path() + QStringLiteral("/again.pdf");
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    f.env.dialogs().answerFile(pdf);
    // Yes to the replace prompt lets the print go ahead over the old bytes.
    f.env.dialogs().answerMessage(MsgAnswer::Yes);
    f.env.dialogs().answerWindow([&](QDialog& d) {
        auto* list = child<QComboBox>(d, "cbPrinters");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        QTest::mouseClick(printButton(d, QStringLiteral("&Print")), Qt::LeftButton);
        // A successful print closes the dialog.
        EXPECT_FALSE(d.isVisible());
    });
    FrmPrint::run(f.env.ws(), *f.main.ActiveDocFrm(), &f.main);
    EXPECT_EQ(readPdfInfo(pdf).pages, 1);
    // The old file is replaced in place, with no second file left beside it.
    EXPECT_EQ(QDir(f.out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("again.pdf")});
}
