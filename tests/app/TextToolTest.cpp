// The text tool in the main window, driven with real events: T on the
// canvas, a click, the text typed in the options bar's text box, the
// palette's Selection button; a click on the text edits it again. The bar
// and the input window show one text; commands and Undo finish an edit
// before they act.
#include "MainWindowSupport.h"

#include "app/FrmTool.h"
#include "app/Workspace.h"
#include "controls/UserToolbar.h"
#include "document/Canvas.h"
#include "model/DocRoutines.h"
#include "support/TestEnv.h"
#include "tools/ClsText.h"
#include "tools/FrmTextType.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// With QC_GRAB_DIR set, the pictures the user would see are kept there to look at.
void keepPicture(const QImage& picture, const QString& name)
{
    // When QC_GRAB_DIR is unset or empty, nothing is saved.
    const QString dir = qEnvironmentVariable("QC_GRAB_DIR");
    if (!dir.isEmpty())
        picture.save(dir + QLatin1Char('/') + name);
}

// Members are built in the order they are declared, so env has to come first: main, bar and
// palette all reach into env.ws().
struct Window {
    TestEnv env;
    MainWithFiles main{env.ws()};
    UserToolbar& bar = env.ws().toolbar();
    FrmTool& palette = env.ws().tool();
    frmDocument* doc = nullptr;

    // The document is drawn once so that viewOffset holds its real value before any view point is
    // mapped onto the surface.
    Window()
    {
        main.show();
        EXPECT_TRUE(showActive(main));
        palette.show();
        main.newDocument();
        doc = main.ActiveDocFrm();
        doc->RefreshAndDraw(true);
    }
    // View coordinates plus the view offset, truncated to whole pixels. With an offset of (5, 8),
    // the view point (40, 40) becomes the surface point (45, 48).
    QPoint onSurface(QPointF view) const
    {
        return QPoint(int(view.x() + doc->viewOffset.X), int(view.y() + doc->viewOffset.Y));
    }
    void clickCanvas(QPointF view)
    {
        // The pointer moves onto the point first, so the canvas sees it there before the click.
        const QPoint at = onSurface(view);
        QTest::mouseMove(doc->surface(), at);
        QTest::mouseClick(doc->surface(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void typeInBar(const QString& keys)
    {
        // When the first click opened the input window, a second click closes it, so the keys go
        // to the bar's own text box. Moving the cursor to the end makes the typed keys append to
        // the text, which is how "d" turns "abc" into "abcd".
        QTest::mouseClick(bar.TextControl()->viewport(), Qt::LeftButton);   // opens the input window
        if (main.textTypeWindow())
            QTest::mouseClick(bar.TextControl()->viewport(), Qt::LeftButton);   // and closes it
        bar.TextControl()->moveCursor(QTextCursor::End);
        QTest::keyClicks(bar.TextControl(), keys);
    }
    void clickPaletteButton(int button)
    {
        // The pointer moves over the button area, and the click goes to the tip label at the same
        // point, mapped into the label's own coordinates.
        const QPoint at = FrmTool::hitRect(button).center();
        QTest::mouseMove(palette.buttonArea(), at);
        QTest::mouseClick(palette.tipLabel(), Qt::LeftButton, Qt::NoModifier,
                          palette.tipLabel()->mapFrom(palette.buttonArea(), at));
    }
    RectF box(int region) const { return ItemBounds(doc->regions[size_t(region)].outline); }
};

} // namespace

TEST(TextToolWindow, TypedInTheBarCommittedByTheSelectionButtonThenEditedAgain)
{
    Window w;
    QTest::keyClick(w.doc->surface(), Qt::Key_T);
    // Key T switches the canvas to tool code 3, the text tool.
    ASSERT_EQ(w.doc->toolCode, 3);
    w.clickCanvas({40, 40});
    EXPECT_TRUE(w.doc->TextActive());
    w.typeInBar(QStringLiteral("abc"));
    EXPECT_EQ(w.doc->editingText().TextString(), QStringLiteral("abc"));
    keepPicture(w.doc->surface()->picture(), QStringLiteral("preview-new.png"));
    // Button 0, Selection, ends the edit and commits the typed text as region 0.
    w.clickPaletteButton(0);   // Selection
    ASSERT_EQ(w.doc->regionCount, 1);
    EXPECT_EQ(w.doc->regions[0].text->TextString(), QStringLiteral("abc"));
    const RectF before = w.box(0);

    QTest::keyClick(w.doc->surface(), Qt::Key_T);
    // A text-tool click at the centre of the committed text's box reopens that text for editing,
    // as edit index 0, and the bar shows its current text.
    w.clickCanvas({before.X + before.Width / 2, before.Y + before.Height / 2});
    EXPECT_EQ(w.doc->textEditIndex(), 0);
    EXPECT_EQ(w.bar.TextString(), QStringLiteral("abc"));
    w.typeInBar(QStringLiteral("d"));
    keepPicture(w.doc->surface()->picture(), QStringLiteral("preview-existing.png"));
    w.clickPaletteButton(0);
    ASSERT_EQ(w.doc->regionCount, 1);
    EXPECT_EQ(w.doc->regions[0].text->TextString(), QStringLiteral("abcd"));
    // The extra letter makes the box wider while its left edge stays within 1.01 of where it was.
    EXPECT_GT(w.box(0).Width, before.Width);
    EXPECT_NEAR(w.box(0).X, before.X, 1.01);
}

TEST(TextToolWindow, UndoOrANewLayerDuringAnEditCommitsItFirstAndOverwritesNothing)
{
    // Each pass starts from a fresh window, one ending the edit with Undo and one with a new
    // layer.
    for (bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "new layer");
        Window w;
        QTest::keyClick(w.doc->surface(), Qt::Key_R);
        // Two 20 x 20 rectangles, at view y = 10 and y = 60, so that there is an undo step from
        // before the text was started.
        for (int y : {10, 60}) {   // two shapes: the first step can be undone
            const QPoint a = w.onSurface({10, double(y)}), b = w.onSurface({30, double(y + 20)});
            QTest::mousePress(w.doc->surface(), Qt::LeftButton, Qt::NoModifier, a);
            QTest::mouseMove(w.doc->surface(), b);
            QTest::mouseRelease(w.doc->surface(), Qt::LeftButton, Qt::NoModifier, b);
        }
        ASSERT_EQ(w.doc->regionCount, 2);
        ASSERT_TRUE(w.doc->GetUndo());
        QTest::keyClick(w.doc->surface(), Qt::Key_T);
        w.clickCanvas({40, 40});
        w.typeInBar(QStringLiteral("xy"));
        // The entry's text is "&Undo" followed by 14 spaces, and the menu path has to match it
        // exactly.
        if (undo)
            choose(w.main, {QStringLiteral("&Edit"), QStringLiteral("&Undo") + QString(14, QLatin1Char(' '))});
        else
            w.env.ws().layers().AddLayer();
        // Either action ends the edit first. With Undo, the committed text is then undone and the
        // two rectangles remain; with a new layer, the text stays as region 2 on layer 0, the
        // layer it was typed on.
        EXPECT_FALSE(w.doc->TextActive());
        if (undo) {   // the undo took the text back; the shapes stay
            EXPECT_EQ(w.doc->regionCount, 2);
            EXPECT_EQ(w.doc->regions[1].kind, kSolidRegion);
            EXPECT_FALSE(w.doc->isDeleteRegion(0));
            EXPECT_FALSE(w.doc->isDeleteRegion(1));
        } else {
            ASSERT_EQ(w.doc->regionCount, 3);
            EXPECT_EQ(w.doc->regions[2].kind, kTextRegion);
            EXPECT_EQ(w.doc->regions[2].layerId, 0);   // the layer it was typed on
            EXPECT_EQ(w.doc->regions[1].kind, kSolidRegion);
        }
    }
}

TEST(TextToolWindow, TheInputWindowAndTheBarShowOneTextAndTheCommitClosesIt)
{
    Window w;
    QTest::keyClick(w.doc->surface(), Qt::Key_T);
    w.clickCanvas({40, 40});
    QTest::mouseClick(w.bar.TextControl()->viewport(), Qt::LeftButton);
    FrmTextType* input = w.main.textTypeWindow();
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->isVisible());
    // The minimum width is given in twips; dividing by twips per pixel gives the pixel width the
    // window must at least have.
    EXPECT_GE(input->width(), FrmTextType::kMinWidthTwips / FrmTextType::kTwipsPerPixel);
    QTest::keyClicks(input->textBox(), QStringLiteral("one"));
    // Return puts a line break into the text, which reads back as "one\ntwo" in both the edit and
    // the bar.
    QTest::keyClick(input->textBox(), Qt::Key_Return);
    QTest::keyClicks(input->textBox(), QStringLiteral("two"));
    EXPECT_EQ(w.doc->editingText().TextString(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(w.bar.TextString(), QStringLiteral("one\ntwo"));
    // A bar change while the window is open reaches the window too.
    w.bar.setTextString(QStringLiteral("one\nthree"));
    EXPECT_EQ(input->Texts(), QStringLiteral("one\nthree"));
    EXPECT_EQ(input->textBox()->toPlainText(), QStringLiteral("one\nthree"));
    // The short wait lets the windows paint before they are grabbed.
    QTest::qWait(20);
    keepPicture(input->grab().toImage(), QStringLiteral("input-window.png"));
    keepPicture(w.main.grab().toImage(), QStringLiteral("main-with-input.png"));
    w.clickPaletteButton(0);
    // Committing with the Selection button closes the input window.
    EXPECT_FALSE(w.main.textTypeWindow());
    ASSERT_EQ(w.doc->regionCount, 1);
    EXPECT_EQ(w.doc->regions[0].text->TextString(), QStringLiteral("one\nthree"));
    // Its size went to the settings for the next time.
    EXPECT_GE(w.env.ws().settings().readLong(QStringLiteral("FrmTextImportWidth")), FrmTextType::kMinWidthTwips);
}

TEST(TextToolWindow, ADoubleClickOnTheInputWindowsFrameClosesIt)
{
    Window w;
    QTest::keyClick(w.doc->surface(), Qt::Key_T);
    w.clickCanvas({40, 40});
    QTest::mouseClick(w.bar.TextControl()->viewport(), Qt::LeftButton);
    QPointer<FrmTextType> input = w.main.textTypeWindow();
    ASSERT_TRUE(input);
    // Inside the text box a double-click only picks a word, and the window stays open.
    QTest::mouseDClick(input->textBox()->viewport(), Qt::LeftButton);   // in the box: a word pick
    EXPECT_TRUE(input && input->isVisible());
    QTest::mouseDClick(input, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // Closing the window is carried out as a deferred delete. Sending the posted deletes destroys
    // it, which clears the QPointer, while the text edit itself stays active.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(input);
    EXPECT_FALSE(w.main.textTypeWindow());
    EXPECT_TRUE(w.doc->TextActive());   // the edit goes on
}
