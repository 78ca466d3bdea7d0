/*
 * Runs a modal dialog that asks for a new picture's width and height in pixels, offering a list of
 * square presets and remembering its position, sizes, resolution and preset in the settings. The
 * constructor builds the controls and then Form_Load fills them from the settings. Key presses and
 * edits in the two size boxes update m_width and m_height as the user types. "&Ok" checks both
 * sizes before accepting, and done() saves everything once however the dialog closes. askPageSize
 * wraps the whole run and gives back the size, or nothing when the dialog ends cancelled.
 */
#include "app/FrmPage.h"

#include "app/Pictures.h"
#include "app/Workspace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include <cmath>

namespace {

// The window position is stored at 15 units per pixel: a stored left of 1500 places the dialog at
// x 100, and Form_Unload multiplies x by 15 again before writing it.
constexpr int kTwipsPerPixel = 15;
// Used when a stored width or height reads as 0; kDefaultDpi plays the same part for the
// resolution and is also what every preset sets.
constexpr int kDefaultSide = 512;
constexpr int kDefaultDpi = 72;

// "&Preset Size:" entries after "Custom": width = height.
constexpr int kPresetSides[] = {16, 24, 32, 48, 64, 72, 128, 256, 512, 1024};
// One more than the side list, because combo index 0 is "Custom". Index i ≥ 1 means a side of
// kPresetSides[i-1], so index 3 gives 32x32. The count also bounds the stored preset in Form_Load.
constexpr int kPresetCount = 1 + int(std::size(kPresetSides));

std::optional<double> numberIn(const QLineEdit* box)
{
    // Empty or non-numeric text gives nullopt, so callers keep their previous value. Surrounding
    // spaces are ignored, and a decimal such as "12.5" is accepted.
    bool ok = false;
    const double v = box->text().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Round half to even, kept inside the stored 32-bit range.
int roundEven(float v)
{
    // Under the default rounding mode, nearbyint sends ties to the even neighbour: 2.5 becomes 2
    // and 3.5 becomes 4. Clamping first keeps a huge float from overflowing the int conversion.
    const double r = std::nearbyint(double(v));
    return int(std::clamp(r, -2147483648.0, 2147483647.0));
}

QPixmap decorativePicture()
{
    QPixmap pm;
    if (pm.loadFromData(pictureResource(QStringLiteral("NEW"))))
        return pm;
    // Plain page with a folded corner when the picture is not compiled in.
    pm = QPixmap(64, 80);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 110, 140), 1.5));
    p.setBrush(QColor(250, 250, 252));
    const QPointF page[] = {{6, 4}, {42, 4}, {58, 20}, {58, 76}, {6, 76}};
    p.drawPolygon(page, 5);
    p.setBrush(QColor(215, 225, 240));
    const QPointF fold[] = {{42, 4}, {42, 20}, {58, 20}};
    p.drawPolygon(fold, 3);
    return pm;
}

} // namespace

// The controls must exist before Form_Load, which fills them and reads their current indexes.
FrmPage::FrmPage(Workspace& ws, QWidget* parent)
    : QDialog(parent), m_ws(ws)
{
    setWindowTitle(QStringLiteral("New..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
    Form_Load();
}

FrmPage::~FrmPage() = default;

void FrmPage::buildControls()
{
    m_picture = new QLabel(this);
    m_picture->setPixmap(decorativePicture());
    m_picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* title = new QLabel(QStringLiteral("New Icon"), this);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.3);
    title->setFont(tf);

    // Names each widget and returns it with its own type, so one lambda serves combos, boxes and
    // buttons.
    auto named = [this](auto* w, const char* name) { w->setObjectName(QLatin1String(name)); return w; };
    m_presetSize = named(new QComboBox(this), "PresetSize");
    m_pageW = named(new QLineEdit(this), "pageW");
    m_pageH = named(new QLineEdit(this), "pageH");
    m_danweiWidth = named(new QComboBox(this), "DanweiWidth");
    m_danweiHeight = named(new QComboBox(this), "DanweiHeight");
    m_resolution = named(new QLineEdit(this), "Resolution");
    m_ok = named(new QPushButton(QStringLiteral("&Ok"), this), "OkButton");
    m_cancelButton = named(new QPushButton(QStringLiteral("&Cancel"), this), "CancelButton");

    // Typed keys are filtered in eventFilter; the validator also keeps pasted
    // or dropped text to digits.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), this);
    // Both size boxes allow at most 8 digits, and both route their keys through eventFilter.
    for (QLineEdit* box : {m_pageW, m_pageH}) {
        box->setMaxLength(8);
        box->setValidator(digits);
        box->installEventFilter(this);
    }
    m_resolution->setMaxLength(4);
    // The resolution box is shown but cannot be edited; its text comes only from the settings or
    // from a preset.
    m_resolution->setEnabled(false);
    m_ok->setDefault(true);

    arrangeControls(title);

    // Every index change runs PresetSize_Click, including the changes made by switchToCustom and
    // by Form_Load.
    connect(m_presetSize, &QComboBox::currentIndexChanged, this, [this] { PresetSize_Click(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    // Edits that come from no key (paste from the context menu, a drop).
    connect(m_pageW, &QLineEdit::textEdited, this, [this] { switchToCustom(); takeBox(m_pageW, m_width); });
    connect(m_pageH, &QLineEdit::textEdited, this, [this] { switchToCustom(); takeBox(m_pageH, m_height); });
}

// Picture on the left; title, the four fields and the buttons beside it.
void FrmPage::arrangeControls(QLabel* title)
{
    auto* grid = new QGridLayout;
    auto row = [&](int r, const QString& text, QWidget* field, QWidget* unit) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        grid->addWidget(label, r, 0);
        grid->addWidget(field, r, 1);
        if (unit)
            grid->addWidget(unit, r, 2);
    };
    grid->addWidget(title, 0, 0, 1, 3);
    row(1, QStringLiteral("&Preset Size:"), m_presetSize, nullptr);
    row(2, QStringLiteral("&Width:"), m_pageW, m_danweiWidth);
    row(3, QStringLiteral("&Height:"), m_pageH, m_danweiHeight);
    row(4, QStringLiteral("&Resolution:"), m_resolution, new QLabel(QStringLiteral("pixels"), this));
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancelButton);
    grid->addLayout(buttons, 5, 0, 1, 3);

    auto* outer = new QHBoxLayout(this);
    outer->addWidget(m_picture);
    outer->addSpacing(8);
    outer->addLayout(grid, 1);
}

void FrmPage::Form_Load()
{
    const QStringList units{QStringLiteral("pixels")};
    m_danweiWidth->addItems(units);
    m_danweiHeight->addItems(units);
    {
        // The blocker keeps filling the list, and clearing its selection to -1, from running
        // PresetSize_Click. Starting from -1 makes the later setCurrentIndex always a real change.
        const QSignalBlocker block(m_presetSize);
        m_presetSize->addItem(QStringLiteral("Custom"));
        for (int side : kPresetSides)
            m_presetSize->addItem(QStringLiteral("%1x%1").arg(side));
        m_presetSize->setCurrentIndex(-1);
    }
    adjustSize();

    Settings& s = m_ws.settings();
    placeOnScreen(s.readLong(QStringLiteral("FrmPageLeft")), s.readLong(QStringLiteral("FrmPageTop")));

    m_width = float(s.readLong(QStringLiteral("PageWidth")));
    m_height = float(s.readLong(QStringLiteral("PageHeight")));
    m_widthUnit = 0;    // "pixels" is the only unit
    m_heightUnit = 0;
    m_dpi = qint16(qBound(0, s.readLong(QStringLiteral("PageDPI")), 9999));
    const int preset = s.readLong(QStringLiteral("PagePresetSize"));
    // This change runs PresetSize_Click. For preset 5 (64x64), the boxes get 64 and m_width and
    // m_height become 64, overriding the stored sizes. For "Custom" the boxes are still empty, so
    // numberIn fails and the stored sizes stay.
    m_presetSize->setCurrentIndex(preset >= 0 && preset < kPresetCount ? preset : 0);

    // The zero defaults apply after the preset, so a stored width of 0 with "Custom" ends up as
    // 512.
    if (m_width == 0)
        m_width = kDefaultSide;
    if (m_height == 0)
        m_height = kDefaultSide;
    if (m_dpi == 0)
        m_dpi = kDefaultDpi;
    m_pageW->setText(QString::number(roundEven(m_width)));
    m_pageH->setText(QString::number(roundEven(m_height)));
    m_resolution->setText(QString::number(m_dpi));
    m_danweiWidth->setCurrentIndex(m_widthUnit);
    m_danweiHeight->setCurrentIndex(m_heightUnit);
    // The dialog counts as cancelled until "&Ok" succeeds.
    m_cancel = true;
}

// The stored position when it is set and still on a screen; centred otherwise.
void FrmPage::placeOnScreen(int leftTwips, int topTwips)
{
    const QPoint stored(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
    // A stored 0,0 is treated as never saved, and screenAt rejects a point that lies off every
    // screen.
    if ((leftTwips != 0 || topTwips != 0) && QGuiApplication::screenAt(stored)) {
        move(stored);
        return;
    }
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void FrmPage::Form_Unload()
{
    // done() can be reached more than once, but the settings are written only the first time.
    if (m_unloaded)
        return;
    m_unloaded = true;
    Settings& s = m_ws.settings();
    s.writeLong(QStringLiteral("FrmPageLeft"), x() * kTwipsPerPixel);
    s.writeLong(QStringLiteral("FrmPageTop"), y() * kTwipsPerPixel);
    s.writeLong(QStringLiteral("PageWidth"), roundEven(m_width));
    s.writeLong(QStringLiteral("PageHeight"), roundEven(m_height));
    s.writeLong(QStringLiteral("PageWidthUnit"), m_widthUnit);
    s.writeLong(QStringLiteral("PageHeightUnit"), m_heightUnit);
    s.writeLong(QStringLiteral("PageDPI"), m_dpi);
    // m_preset holds the index that PresetSize_Click last handled.
    s.writeLong(QStringLiteral("PagePresetSize"), m_preset);
}

void FrmPage::PresetSize_Click()
{
    const int index = m_presetSize->currentIndex();
    // Index -1 means no selection, so nothing is taken.
    if (index < 0)
        return;
    m_preset = qint16(index);
    // "Custom" leaves the boxes alone. setText does not emit textEdited, so filling the boxes here
    // does not switch the preset back to "Custom".
    if (index >= 1) {
        const QString side = QString::number(kPresetSides[index - 1]);
        m_danweiWidth->setCurrentIndex(0);
        m_danweiHeight->setCurrentIndex(0);
        m_pageW->setText(side);
        m_pageH->setText(side);
        m_resolution->setText(QString::number(kDefaultDpi));
    }
    if (const auto w = numberIn(m_pageW))
        m_width = float(*w);
    if (const auto h = numberIn(m_pageH))
        m_height = float(*h);
    if (const auto dpi = numberIn(m_resolution))
        m_dpi = qint16(qBound(0.0, *dpi, 9999.0));
}

bool FrmPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two size boxes are filtered; every other object goes to the base class.
    if (watched != m_pageW && watched != m_pageH)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true swallows the key before the box sees it.
        return watched == m_pageW ? pageW_KeyPress(key) : pageH_KeyPress(key);
    }
    if (event->type() == QEvent::KeyRelease)
        watched == m_pageW ? pageW_KeyUp() : pageH_KeyUp();
    return QDialog::eventFilter(watched, event);
}

bool FrmPage::pageW_KeyPress(QKeyEvent* event) { return sizeKeyPress(event); }
bool FrmPage::pageH_KeyPress(QKeyEvent* event) { return sizeKeyPress(event); }
void FrmPage::pageW_KeyUp() { takeBox(m_pageW, m_width); }
void FrmPage::pageH_KeyUp() { takeBox(m_pageH, m_height); }

// Returns true when the key is discarded. Keys that type nothing (arrows,
// Home, Tab, Enter, Escape) and shortcuts pass untouched; any typing key
// first switches the preset to "Custom", then only digits, Backspace and
// Delete get through.
bool FrmPage::sizeKeyPress(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Tab: case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    // Shortcuts such as Ctrl+V pass through; their text arrives through textEdited and is held to
    // digits by the validator.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool editing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (event->text().isEmpty() && !editing)
        return false;
    // Any typing key switches the preset to "Custom", even one that is then discarded: "a"
    // switches and returns true.
    switchToCustom();
    if (editing)
        return false;
    const QChar c = event->text().at(0);
    // Text longer than one character, such as a composed sequence, is discarded as well.
    return !(event->text().size() == 1 && c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void FrmPage::switchToCustom()
{
    if (m_presetSize->currentIndex() != 0)
        m_presetSize->setCurrentIndex(0);
    // The unit indexes are recorded here, with -1 (no selection) stored as 0.
    m_widthUnit = qint16(qMax(0, m_danweiWidth->currentIndex()));
    m_heightUnit = qint16(qMax(0, m_danweiHeight->currentIndex()));
}

// An emptied box holds no size: it counts as 0, which "&Ok" refuses, rather
// than silently keeping a number the user no longer sees.
void FrmPage::takeBox(QLineEdit* box, float& value)
{
    if (const auto v = numberIn(box))
        value = float(*v);
    else if (box->text().trimmed().isEmpty())
        value = 0;
}

void FrmPage::OKButton_Click()
{
    // The negated comparisons also reject NaN, as well as 0 and negative sizes.
    if (!(m_width > 0) || !(m_height > 0)) {
        m_ws.dialogs().say(QStringLiteral("Please input a integer from 1 start."), MsgIcon::None, MsgButtons::Ok, this);
        return;
    }
    // kMaxSide bounds each side separately, so both checks must pass before the dialog accepts.
    if (m_width > kMaxSide || m_height > kMaxSide) {
        m_ws.dialogs().say(QStringLiteral("The width and the height can be at most %1 pixels.").arg(kMaxSide),
                           MsgIcon::None, MsgButtons::Ok, this);
        return;
    }
    m_cancel = false;
    accept();
}

void FrmPage::CancelButton_Click()
{
    m_cancel = true;
    reject();
}

// Reject, Escape and closing the window all arrive here, so the settings are saved on every way
// out and m_cancel is true unless the result was Accepted.
void FrmPage::done(int result)
{
    if (result != QDialog::Accepted)
        m_cancel = true;
    Form_Unload();
    QDialog::done(result);
}

int FrmPage::PageWidth() const { return roundEven(m_width); }
int FrmPage::PageHeight() const { return roundEven(m_height); }

// The dialog lives on the stack for one run only. After "&Ok" with 512 in both boxes it returns
// QSize(512, 512); any other ending returns nullopt.
std::optional<QSize> FrmPage::askPageSize(Workspace& ws, QWidget* parent)
{
    FrmPage page(ws, parent);
    page.exec();
    if (page.Cancel())
        return std::nullopt;
    return QSize(page.PageWidth(), page.PageHeight());
}
