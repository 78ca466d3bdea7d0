/*
 * Builds and drives the print dialog: a fixed-size preview beside a settings frame (printer,
 * copies, fit and bounding-box switches) and a position frame of four boxes. Form_Load renders the
 * document once into m_picture and keeps a smaller smoothed copy for painting. It then calls
 * DrawPreview(true, true), which asks the printer for paper metrics, fits the picture and writes
 * the boxes. From then on m_picRect, in preview pixels, is the one placement state. The boxes, the
 * preview's mouse and keys, and the printer and fit controls all change it, and DrawPreview either
 * rebuilds it from the printer or reads it back from the boxes. Printing maps that rectangle to
 * device coordinates and sends the full picture.
 */
#include "app/FrmPrint.h"

#include "app/FrmPrintPreviewArea.h"
#include "app/Workspace.h"
#include "document/frmDocument.h"
#include "files/DIBsave.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "platform/Printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Box values are preview pixels times this.
constexpr double kBoxScale = 0.04;
// Preview area in pixels.
constexpr int kPreviewWidth = 260;
constexpr int kPreviewHeight = 340;
// How far from the preview a typed rectangle may reach, in preview pixels.
constexpr double kReach = 10000.0;

QString boxText(double previewPixels)
{
    return QString::number(previewPixels * kBoxScale, 'f', 2);
}

// A typed box value in preview pixels; nothing when the text is no number.
std::optional<double> boxValue(const QLineEdit* box)
{
    // Example: "4.00" gives 100 preview pixels, and "1000" gives 25000, clamped to 10000. Empty
    // text, letters, NaN and infinity give nothing, so the caller keeps its old value.
    bool ok = false;
    const double v = box->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return std::clamp(v / kBoxScale, -kReach, kReach);
}

// Paints the copies box in the window colour while the spin bar has the
// focus, in the button face colour otherwise.
class CopiesFocus : public QObject {
public:
    // The box starts in the unfocused colour, since the bar has no focus when it is built.
    CopiesFocus(QLineEdit* box, QObject* parent) : QObject(parent), m_box(box) { paint(false); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            paint(true);
        else if (event->type() == QEvent::FocusOut)
            paint(false);
        // The base filter returns false here, so the focus events still reach the scroll bar.
        return QObject::eventFilter(watched, event);
    }

private:
    void paint(bool focused)
    {
        QPalette pal = m_box->palette();
        pal.setColor(QPalette::Base, focused ? QApplication::palette().color(QPalette::Base)
                                             : QApplication::palette().color(QPalette::Button));
        m_box->setPalette(pal);
    }
    QLineEdit* m_box;
};

} // namespace

// Form_Load runs last because it fills the controls built and wired just above. The boxes it
// writes are guarded by m_holdBoxes, and filling the printer list does not emit activated, which
// fires only when the user chooses an item.
FrmPrint::FrmPrint(Workspace& ws, frmDocument& doc, QWidget* parent)
    : QDialog(parent), m_ws(ws), m_doc(doc), m_printers(ws.printers())
{
    setObjectName(QStringLiteral("FrmPrint"));
    setWindowTitle(QStringLiteral("Print..."));
    buildControls();
    connectControls();
    Form_Load();
}

FrmPrint::~FrmPrint() = default;

void FrmPrint::run(Workspace& ws, frmDocument& doc, QWidget* parent)
{
    // The dialog lives on the stack for the modal run only; printing happens inside it, so nothing
    // is returned.
    FrmPrint dialog(ws, doc, parent);
    ws.dialogs().runModal(dialog);
}

void FrmPrint::buildControls()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColor);
    setPalette(pal);
    setAutoFillBackground(true);
    // Column 0 holds the preview across rows 0 to 2; column 1 stacks the settings frame, the
    // position frame and the buttons.
    auto* grid = new QGridLayout(this);
    m_pre = new PrintPreviewArea(*this, this);
    m_pre->setObjectName(QStringLiteral("PrintPre"));
    m_pre->setFixedSize(kPreviewWidth, kPreviewHeight);
    grid->addWidget(m_pre, 0, 0, 3, 1);
    grid->addWidget(buildSettingsFrame(), 0, 1);
    grid->addWidget(buildPositionFrame(), 1, 1);
    auto* buttons = new QHBoxLayout;
    m_cmdPrintSet = new QPushButton(QStringLiteral("Print &Set"), this);
    m_cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Enter in the dialog presses Print.
    m_cmdPrint->setDefault(true);
    buttons->addWidget(m_cmdPrintSet);
    buttons->addStretch();
    buttons->addWidget(m_cmdPrint);
    buttons->addWidget(m_cmdCancel);
    grid->addLayout(buttons, 2, 1, Qt::AlignBottom);
    auto* noteRow = new QHBoxLayout;
    m_warnIcon = new QLabel(this);
    m_warnIcon->setObjectName(QStringLiteral("WarningIcon"));
    m_warnIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    m_note = new QLabel(QStringLiteral("Note: The image is larger than the paper's printable area; "
                                       "some clipping will occur."),
                        this);
    m_note->setObjectName(QStringLiteral("Note"));
    m_note->setWordWrap(true);
    QPalette red = m_note->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_note->setPalette(red);
    noteRow->addWidget(m_warnIcon);
    noteRow->addWidget(m_note, 1);
    // The warning row spans both columns below everything and stays hidden until updateNote finds
    // the picture outside the printable area.
    grid->addLayout(noteRow, 3, 0, 1, 2);
    m_warnIcon->hide();
    m_note->hide();
}

QWidget* FrmPrint::buildSettingsFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Print Setting"), this);
    auto* g = new QGridLayout(frame);
    m_cbPrinters = new QComboBox(frame);
    m_cbPrinters->setObjectName(QStringLiteral("cbPrinters"));
    auto* printerLabel = new QLabel(QStringLiteral("Printer:"), frame);
    printerLabel->setBuddy(m_cbPrinters);
    g->addWidget(printerLabel, 0, 0);
    g->addWidget(m_cbPrinters, 0, 1, 1, 2);
    m_txtCopies = new QLineEdit(QStringLiteral("1"), frame);
    m_txtCopies->setObjectName(QStringLiteral("txtCopies"));
    // Read-only: the count changes only through the bar, so copies() reads the bar alone.
    m_txtCopies->setReadOnly(true);
    m_txtCopies->setMaximumWidth(48);
    m_sbCopies = new QScrollBar(Qt::Vertical, frame);
    m_sbCopies->setObjectName(QStringLiteral("sbCopies"));
    // The bar holds minus the copies: its upper arrow lowers the value and
    // so counts the copies up, as on a spin button.
    m_sbCopies->setRange(-99, -1);
    // Example: value -1 shows 1 copy; the upper arrow moves it to -2 and the valueChanged handler
    // writes "2". The range allows 1 to 99 copies.
    m_sbCopies->setValue(-1);
    m_sbCopies->setFixedHeight(m_txtCopies->sizeHint().height() + 4);
    m_sbCopies->setFocusPolicy(Qt::StrongFocus);
    // The filter is parented to the dialog, so it lives as long as the bar it watches.
    m_sbCopies->installEventFilter(new CopiesFocus(m_txtCopies, this));
    auto* copiesLabel = new QLabel(QStringLiteral("C&opies"), frame);
    copiesLabel->setBuddy(m_sbCopies);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->setSpacing(0);
    copiesRow->addWidget(m_txtCopies);
    copiesRow->addWidget(m_sbCopies);
    copiesRow->addStretch();
    g->addWidget(copiesLabel, 1, 0);
    g->addLayout(copiesRow, 1, 1, 1, 2);
    auto* adjust = new QGroupBox(QStringLiteral("&Adjustment"), frame);
    auto* a = new QVBoxLayout(adjust);
    m_chkCenter = new QCheckBox(QStringLiteral("&Scale to Fit Mode"), adjust);
    m_chkCenter->setObjectName(QStringLiteral("chkCenter"));
    // Fit mode is on at start, so Form_Load's first DrawPreview leaves Left and Top disabled.
    m_chkCenter->setChecked(true);
    m_chkBounding = new QCheckBox(QStringLiteral("&Show Bounding Box"), adjust);
    m_chkBounding->setObjectName(QStringLiteral("chkBounding"));
    a->addWidget(m_chkCenter);
    a->addWidget(m_chkBounding);
    g->addWidget(adjust, 2, 0, 1, 3);
    return frame;
}

QWidget* FrmPrint::buildPositionFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Postion and Scale"), this);
    auto* g = new QGridLayout(frame);
    const struct {
        const char* caption;
        const char* name;
        QLineEdit** box;
    } boxes[] = {{"&Left:", "PosLeft", &m_posLeft},
                 {"&Top:", "PosTop", &m_posTop},
                 {"&Width:", "PosWidth", &m_posWidth},
                 {"&Height:", "PosHeight", &m_posHeight}};
    int i = 0;
    // Boxes fill a two-by-two grid: i / 2 is the row and (i % 2) * 2 the label column. Left and
    // Top share row 0, Width and Height share row 1, and each box sits to the right of its label.
    for (const auto& b : boxes) {
        *b.box = new QLineEdit(frame);
        (*b.box)->setObjectName(QLatin1String(b.name));
        (*b.box)->setMaxLength(12);
        auto* label = new QLabel(QLatin1String(b.caption), frame);
        label->setBuddy(*b.box);
        g->addWidget(label, i / 2, (i % 2) * 2);
        g->addWidget(*b.box, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    return frame;
}

void FrmPrint::connectControls()
{
    connect(m_cbPrinters, &QComboBox::activated, this, [this] { cbPrinters_Click(); });
    // The bar holds the negated count, so the text shows minus its value.
    connect(m_sbCopies, &QScrollBar::valueChanged, this,
            [this](int v) { m_txtCopies->setText(QString::number(-v)); });
    connect(m_chkCenter, &QCheckBox::clicked, this, [this] { chkCenter_Click(); });
    connect(m_chkBounding, &QCheckBox::clicked, this, [this] { DrawPreview(false, false); });
    // Position edits re-read the boxes and repaint, but not while writeBoxes is filling them;
    // reading half-written text would mix new and old values into m_picRect.
    connect(m_posLeft, &QLineEdit::textChanged, this, [this] {
        if (!m_holdBoxes)
            DrawPreview(false, false);
    });
    connect(m_posTop, &QLineEdit::textChanged, this, [this] {
        if (!m_holdBoxes)
            DrawPreview(false, false);
    });
    // Size edits go through sizeBoxEdited, which also moves the other size box.
    connect(m_posWidth, &QLineEdit::textChanged, this, [this] { sizeBoxEdited(true); });
    connect(m_posHeight, &QLineEdit::textChanged, this, [this] { sizeBoxEdited(false); });
    connect(m_cmdPrintSet, &QPushButton::clicked, this, [this] { cmdPrintSet_Click(); });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmPrint::Form_Load()
{
    const QStringList names = m_printers.printerNames();
    m_cbPrinters->addItems(names);
    // When the current printer is not in the list, the first entry is shown and also made current,
    // so the combo box and the printer agree. With no printers at all, nothing is made current.
    const int current = names.indexOf(m_printers.currentPrinter());
    m_cbPrinters->setCurrentIndex(current >= 0 ? current : 0);
    if (current < 0 && !names.isEmpty())
        m_printers.setCurrentPrinter(names.front());
    // The page is rendered once, to "printdata.png" under the workspace root folder and into
    // m_picture. If m_picture stays null, Print stays disabled and no picture is drawn.
    m_doc.ExportToFile(m_ws.folders().root() + QStringLiteral("printdata.png"), export_type::kPng, 1, 4, 5,
                       false, false, 0, 100, &m_picture, true);
    if (!m_picture.isNull()) {
        float x = 0, y = 0, w = 0, h = 0;
        GetBestFitInfo(float(m_picture.width()), float(m_picture.height()), 2.0f * kPreviewWidth,
                       2.0f * kPreviewHeight, x, y, w, h);
        // Scaled to the lengths GetBestFitInfo returns, rounded and kept at least 1 pixel each, so
        // even a very thin page yields a drawable copy; this copy is only painted, never printed.
        m_previewCopy = m_picture.scaled(std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h))),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    DrawPreview(true, true);
}

int FrmPrint::copies() const
{
    return -m_sbCopies->value();
}

QWidget* FrmPrint::previewArea() const
{
    return m_pre;
}

bool FrmPrint::isNoteShown() const
{
    return !m_note->isHidden();
}

void FrmPrint::DrawPreview(bool recomputePaper, bool fitPicture)
{
    // Printer side: new metrics, new paper in the preview and, when asked, a fresh fit; the boxes
    // then show the result. Without fitPicture the rectangle keeps its preview pixels while the
    // paper may change under it.
    if (recomputePaper) {
        m_metrics = m_printers.paperMetrics();
        m_paper = previewPaper(m_metrics, QSizeF(kPreviewWidth, kPreviewHeight));
        if (fitPicture && !m_picture.isNull())
            m_picRect = fitPictureInPreview(m_metrics, m_paper, QSizeF(m_picture.size()));
        writeBoxes();
        // Left and Top are editable only outside fit mode.
        m_posLeft->setEnabled(!m_chkCenter->isChecked());
        m_posTop->setEnabled(!m_chkCenter->isChecked());
    } else {
        // User side: the boxes are the source, so the rectangle follows whatever was typed.
        readBoxes();
    }
    // Print needs usable paper metrics, a rendered page and a non-empty rectangle; cmdPrint_Click
    // checks the first two again.
    m_cmdPrint->setEnabled(m_metrics.isUsable() && !m_picture.isNull() && !m_picRect.isEmpty());
    updateNote();
    m_pre->update();
}

void FrmPrint::writeBoxes()
{
    // Held so the four setText calls below do not re-enter DrawPreview or sizeBoxEdited through
    // textChanged.
    m_holdBoxes = true;
    m_posLeft->setText(boxText(m_picRect.left()));
    m_posTop->setText(boxText(m_picRect.top()));
    m_posWidth->setText(boxText(m_picRect.width()));
    m_posHeight->setText(boxText(m_picRect.height()));
    // The unrounded sizes become the baseline for the next size edit's difference.
    m_prevWidth = m_picRect.width();
    m_prevHeight = m_picRect.height();
    m_holdBoxes = false;
}

void FrmPrint::readBoxes()
{
    // Starting from the current rectangle, a box without a number leaves that coordinate
    // unchanged. Position is applied before size, and setWidth and setHeight keep the left and top
    // just set. Example: Width "-3" reads as -75 and is raised to 1.
    QRectF r = m_picRect;
    if (const auto v = boxValue(m_posLeft))
        r.moveLeft(*v);
    if (const auto v = boxValue(m_posTop))
        r.moveTop(*v);
    if (const auto v = boxValue(m_posWidth))
        r.setWidth(std::max(1.0, *v));
    if (const auto v = boxValue(m_posHeight))
        r.setHeight(std::max(1.0, *v));
    m_picRect = r;
}

// A size typed in one box changes the other by as much; the other box's
// own handler is held off meanwhile, or the two would feed each other.
void FrmPrint::sizeBoxEdited(bool widthBox)
{
    // Skips the echo of writeBoxes and of the other box being set below.
    if (m_holdBoxes)
        return;
    QLineEdit* edited = widthBox ? m_posWidth : m_posHeight;
    QLineEdit* other = widthBox ? m_posHeight : m_posWidth;
    const std::optional<double> v = boxValue(edited);
    if (!v)
        return;
    double& previous = widthBox ? m_prevWidth : m_prevHeight;
    double& otherPrevious = widthBox ? m_prevHeight : m_prevWidth;
    // Example: with a width baseline of 100 (box "4.00"), typing "5.00" gives 125 and a delta of
    // 25. A height baseline of 80 becomes 105, and its box shows "4.20". Both sizes grow by the
    // same amount, not by the same ratio.
    const double delta = *v - previous;
    previous = *v;
    otherPrevious = std::clamp(otherPrevious + delta, -kReach, kReach);
    m_holdBoxes = true;
    other->setText(boxText(otherPrevious));
    m_holdBoxes = false;
    // Reads all four boxes back, so the new height, raised to 1 if it fell below, reaches
    // m_picRect.
    DrawPreview(false, false);
}

void FrmPrint::updateNote()
{
    // Without usable metrics or a rectangle the note is hidden rather than tested.
    const bool leaves = m_metrics.isUsable() && !m_picRect.isEmpty()
        && leavesPrintableArea(m_metrics, m_paper, m_picRect);
    m_warnIcon->setVisible(leaves);
    m_note->setVisible(leaves);
}

void FrmPrint::cbPrinters_Click()
{
    // If the printer cannot be selected, the error is shown and the preview is still rebuilt and
    // refitted from whatever printer is current.
    const QString name = m_cbPrinters->currentText();
    if (!m_printers.setCurrentPrinter(name))
        m_ws.dialogs().say(QStringLiteral("Error: the printer \"%1\" is no longer available.").arg(name),
                           MsgIcon::Critical, MsgButtons::Ok, this);
    DrawPreview(true, true);
}

void FrmPrint::chkCenter_Click()
{
    // Checking refits the picture into the paper; unchecking keeps its rectangle but still
    // recomputes the paper.
    const bool fit = m_chkCenter->isChecked();
    m_posLeft->setEnabled(!fit);
    m_posTop->setEnabled(!fit);
    DrawPreview(true, fit);
}

void FrmPrint::cmdPrintSet_Click()
{
    // Only a confirmed page setup redraws; the picture keeps its preview rectangle while the paper
    // is recomputed.
    if (m_printers.pageSetup(m_ws.dialogs(), this))
        DrawPreview(true, false);
}

std::optional<QString> FrmPrint::askPdfName()
{
    Dialogs& d = m_ws.dialogs();
    FileRequest request;
    request.title = QStringLiteral("Print...");
    request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
    // The suggested name is the document title without its last extension.
    request.fileName = QFileInfo(m_doc.windowTitle()).completeBaseName();
    const std::optional<FileAnswer> answer = d.saveFile(request, this);
    if (!answer || answer->path.isEmpty())
        return std::nullopt;
    QString path = answer->path;
    // Example: "scan" becomes "scan.pdf", while "scan.v2" already has a suffix and is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // An existing file is replaced only after a Yes; any other answer returns to the print dialog
    // without printing.
    if (QFileInfo::exists(path)
        && d.say(QStringLiteral("File was Exist! Is Replace and Save ?"), MsgIcon::Warning, MsgButtons::YesNo, this)
               != MsgAnswer::Yes)
        return std::nullopt;
    return path;
}

void FrmPrint::cmdPrint_Click()
{
    // Repeats two of the checks behind Print's enabled state before any file dialog opens.
    if (!m_metrics.isUsable() || m_picture.isNull())
        return;
    PrintRequest request;
    // A file printer needs a PDF path first; cancelling that leaves the print dialog open.
    if (m_printers.isFilePrinter()) {
        const std::optional<QString> name = askPdfName();
        if (!name)
            return;
        request.fileName = *name;
    }
    // The full-resolution render is sent, not the preview copy. Only its placement comes from the
    // preview, mapped from m_picRect to device coordinates.
    request.picture = m_picture;
    request.target = deviceRectOfPicture(m_metrics, m_paper, m_picRect);
    request.copies = copies();
    QString why;
    bool ok = false;
    {
        // The busy cursor is scoped to the print call, so it is restored before any error box
        // appears.
        BusyCursor busy;
        ok = m_printers.print(request, &why);
    }
    // On failure the dialog stays open with its settings; only success closes it.
    if (!ok) {
        m_ws.dialogs().say(QStringLiteral("Error: printing on \"%1\" failed: %2")
                               .arg(m_printers.currentPrinter(), why),
                           MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }
    accept();
}
