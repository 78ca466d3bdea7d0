/*
 * Shows a bar of four text labels and a progress box over a face it paints itself, with two
 * separators and two icons loaded by setImagesFolder. resizeEvent lays the labels out right to
 * left, starting from the zoom label at the right edge. The progress box is a child widget with no
 * drawing of its own: it calls back into paintProgress, which reads the cached filled width.
 * setMax, setValue and resizeEvent keep that width current through recomputeFilled, and the
 * setters repaint the box only when the width changes.
 */
#include "controls/UserInfoTool.h"

#include "controls/PanelDrawing.h"
#include "platform/Folders.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

// The progress box: painted by the bar, which knows the filled width.
class ProgressBox : public QWidget {
public:
    explicit ProgressBox(UserInfoTool* owner)
        : QWidget(owner), m_owner(owner) {}

protected:
    // The owner is also the parent, so it outlives this box; paintProgress is private and is
    // reached through the friend declaration.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_owner->paintProgress(p);
    }

private:
    UserInfoTool* m_owner;
};

namespace {

constexpr int kProgressWidth = 73;
constexpr int kProgressHeight = 17;
constexpr int kLabelTop = 4;
constexpr int kLabelHeight = 16;
constexpr int kZoomWidth = 35;

// A translucent, unfilled background lets the bar's painted face and separators show behind the
// text, and the text stays black whatever the palette says.
QLabel* makeLabel(QWidget* parent, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

} // namespace

UserInfoTool::UserInfoTool(QWidget* parent)
    : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Tahoma")));   // the bar's design family
    // All four labels share this 8 pt font, so zoomFieldWidth measures with the font the zoom
    // label actually draws in.
    QFont labelFont(font().family());
    labelFont.setPointSizeF(8);
    m_labTool = makeLabel(this, labelFont);
    m_labProject = makeLabel(this, labelFont);
    m_labPostion = makeLabel(this, labelFont);
    m_labZoom = makeLabel(this, labelFont);
    m_progress = new ProgressBox(this);
    m_progress->resize(kProgressWidth, kProgressHeight);
    // Read once from the palette's highlight, so a later palette change does not reach the
    // progress colour.
    m_foreColor = sysFromQColor(palette().color(QPalette::Highlight));
    resize(600, 24);
}

void UserInfoTool::setImagesFolder(const QString& folder)
{
    m_infoPos = QImage(findFileNoCase(folder, QStringLiteral("Infopos.png")));
    m_infoZoom = QImage(findFileNoCase(folder, QStringLiteral("Infozoom.png")));
    update();
}

QString UserInfoTool::InfoToolCaption() const { return m_labTool->text(); }

void UserInfoTool::setInfoToolCaption(const QString& text)
{
    m_labTool->setText(text);
    m_labTool->adjustSize();   // the hint label is sized to its text
}

void UserInfoTool::setInfoProject(const QString& text) { m_labProject->setText(text); }
void UserInfoTool::setInfoPostion(const QString& text) { m_labPostion->setText(text); }
void UserInfoTool::setInfoZoom(const QString& text) { m_labZoom->setText(text); }

void UserInfoTool::setMax(int max)
{
    // Clamping to at least 1 keeps recomputeFilled from dividing by zero.
    m_max = max <= 0 ? 1 : max;
    if (recomputeFilled())
        m_progress->update();
}

void UserInfoTool::setValue(int value)
{
    m_value = value;
    if (recomputeFilled())
        m_progress->update();
}

void UserInfoTool::setBackColor(SysRgb color)
{
    m_backColor = color;
    m_progress->update();
}

void UserInfoTool::setForeColor(SysRgb color)
{
    m_foreColor = color;
    m_progress->update();
}

bool UserInfoTool::recomputeFilled()
{
    // Whole pixels of the box width times the value, then an integer
    // quotient; 64-bit so that a large value cannot overflow.
    const qint64 scaled = std::llround(double(m_progress->width()) * m_value);
    // Worked example: a 73 px box at value 50 of 100 gives 3650 / 100 = 36 px, the quotient
    // truncated toward zero. A negative value, or one above the maximum, is stored as it is, and
    // paintProgress clamps it to the box.
    const int filled = int(std::clamp<qint64>(scaled / m_max, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
    if (filled == m_filled)
        return false;
    m_filled = filled;
    return true;
}

void UserInfoTool::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_labTool->move(2, kLabelTop);
    m_labTool->adjustSize();
    const int zoomWidth = zoomFieldWidth();
    m_labZoom->setGeometry(width() - zoomWidth, kLabelTop, zoomWidth, kLabelHeight);
    // Worked example, with a 600 px bar and a 35 px zoom field: zoom at 565, position at 465 (70
    // wide), project at 215 (100 wide), and the progress box at 325, which is 10 px after the
    // project label ends.
    m_labPostion->setGeometry(m_labZoom->x() - 100, kLabelTop, 70, kLabelHeight);
    m_labProject->setGeometry(m_labPostion->x() - 250, kLabelTop, 100, kLabelHeight);
    m_progress->move(m_labProject->x() + 110, kLabelTop);
    recomputeFilled();
    update();
    m_progress->update();
}

// 35 px, or wider when the labels' font needs it for the longest zoom texts
// (6400 % at the deepest zoom in, 6.25 % at the farthest out).
int UserInfoTool::zoomFieldWidth() const
{
    const QFontMetrics metrics(m_labZoom->font());
    int widest = 0;
    for (const char* text : {"6400%", "6.25%"})
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1String(text)));
    // Two pixels beyond the widest text and both margins, and never below kZoomWidth.
    return std::max(kZoomWidth, widest + 2 * m_labZoom->margin() + 2);
}

void UserInfoTool::PaintSplit(QPainter& p, int x) const { drawSeparator(p, x, 5, height() - 5); }

void UserInfoTool::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));   // the system button face
    p.fillRect(QRect(0, 0, width(), 1), Qt::white);
    // Separators sit 5 px left of the project label and 30 px left of the position label, which
    // leaves room for the position icon drawn 25 px left of that label.
    PaintSplit(p, m_labProject->x() - 5);
    PaintSplit(p, m_labPostion->x() - 30);
    DrawImageAlpha(p, m_infoPos, 1, m_labPostion->x() - 25, 3, m_infoPos.width(), m_infoPos.height());
    DrawImageAlpha(p, m_infoZoom, 1, m_labZoom->x() - 25, 3, m_infoZoom.width(), m_infoZoom.height());
}

void UserInfoTool::paintProgress(QPainter& p) const
{
    const QRect box = m_progress->rect();
    // m_filled can lie outside the box; clamping here keeps both rectangles inside it, so a
    // negative value paints all BackColor and an overfull one all ForeColor.
    const int filled = std::clamp(m_filled, 0, box.width());
    p.fillRect(QRect(0, 0, filled, box.height()), sysToQColor(m_foreColor));
    p.fillRect(QRect(filled, 0, box.width() - filled, box.height()), sysToQColor(m_backColor));
}
