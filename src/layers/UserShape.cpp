/*
 * A grid browser of symbol files. yzRefresh lists the folder's *.tmp files by name, loads each
 * with loadSymbol, and drawGrid renders every cell and thumbnail once into an offscreen image
 * sized by gridFor. ShapeArea is the child widget that hands its paint and mouse events to
 * UserShape. paintArea draws that image shifted by the scroll bar's value and adds the hover
 * highlight live. The mouse handlers keep m_hover and m_current, the released and activated
 * signals pass actions on, and ShapeValue turns m_current into a full path.
 */
#include "layers/UserShape.h"

#include "files/DIBsave.h"
#include "files/SymbolFile.h"
#include "model/DocRoutines.h"
#include "platform/BusyCursor.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <utility>

namespace {

// Where the grid's hit areas end for k cells along one direction: the first
// area starts 5 px in, and each further cell adds one pitch.
constexpr int extentOf(int k)
{
    // The first area's start (kFirst - kHitInset), plus k - 1 pitches, plus one hit side: the far
    // edge of the k-th area.
    return UserShape::kFirst - UserShape::kHitInset + UserShape::kPitch * (k - 1) + UserShape::kHitSide;
}

// Thumbnail colours, used by drawThumbnail; the three after them are baked into the grid picture.
const QColor kThumbFill(51, 51, 51);
const QColor kThumbPen(255, 255, 255, 150);
const QColor kHitFill(230, 230, 230, 100);
const QColor kFrame(255, 255, 255, 100);
const QColor kHitEdge(0, 0, 0, 50);
// Hover colours are drawn live in paintArea over the picture, so hovering never redraws the grid.
const QColor kHoverFill(255, 255, 255, 50);
const QColor kHoverEdge(177, 66, 0);

// The edges of one region as one outline; an edge that does not start where
// the last one ended begins a new figure.
QPainterPath regionOutline(const std::vector<BezierPoints>& curves)
{
    QPainterPath path;
    // Odd-even filling leaves a figure lying inside another one unfilled, so holes stay open.
    path.setFillRule(Qt::OddEvenFill);
    bool open = false;
    PointF last;
    for (const BezierPoints& c : curves) {
        // The first curve always gets a moveTo, since `last` holds no end point yet; c[0] is the
        // start, c[1] and c[2] the control points, c[3] the end.
        if (!open || !(c[0] == last))
            path.moveTo(c[0].X, c[0].Y);
        path.cubicTo(c[1].X, c[1].Y, c[2].X, c[2].Y, c[3].X, c[3].Y);
        last = c[3];
        open = true;
    }
    return path;
}

} // namespace

ShapeArea::ShapeArea(UserShape& browser, QWidget* parent) : QWidget(parent), m_browser(browser)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeArea::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    m_browser.paintArea(g);
}

void ShapeArea::mousePressEvent(QMouseEvent* event) { m_browser.areaPressed(event); }
void ShapeArea::mouseMoveEvent(QMouseEvent* event) { m_browser.areaMoved(event); }
void ShapeArea::mouseReleaseEvent(QMouseEvent* event) { m_browser.areaReleased(event); }
void ShapeArea::mouseDoubleClickEvent(QMouseEvent* event) { m_browser.areaDoubleClicked(event); }

void ShapeArea::leaveEvent(QEvent*)
{
    // Only the highlight goes; m_current keeps the cell last hovered.
    if (m_browser.m_hover) {
        m_browser.m_hover.reset();
        update();
    }
}

UserShape::Grid UserShape::gridFor(int areaWidth, int count)
{
    Grid grid;
    // Columns: the most whose hit areas all fit (38 k + 2 <= width), at least one.
    grid.columns = std::max(1, (areaWidth - extentOf(1) + kPitch) / kPitch);
    // A rounded-up division: 7 shapes in 3 columns gives (7 + 2) / 3 = 3 rows; no shapes gives 0
    // rows and a content height of 0.
    grid.rows = count <= 0 ? 0 : (count + grid.columns - 1) / grid.columns;
    // The same margin below the last row as above the first.
    grid.contentHeight = grid.rows == 0 ? 0 : extentOf(grid.rows) + (kFirst - kHitInset);
    return grid;
}

QRect UserShape::hitArea(int index, int columns)
{
    // Row-major: index 7 with 3 columns is column 1, row 2. The hit area is a kHitSide square
    // reaching kHitInset above and left of the cell's corner.
    const int x = kFirst + kPitch * (index % columns), y = kFirst + kPitch * (index / columns);
    return QRect(x - kHitInset, y - kHitInset, kHitSide, kHitSide);
}

UserShape::UserShape(const QString& shapesFolder, QWidget* parent) : QWidget(parent), m_folder(shapesFolder)
{
    m_area = new ShapeArea(*this, this);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setSingleStep(kPitch);
    connect(m_scroll, &QScrollBar::valueChanged, m_area, [this] {
        m_hover.reset();
        m_area->update();
    });
    // The area has no size yet; resizeEvent redraws once it does.
    yzRefresh();
}

UserShape::~UserShape() = default;

QString UserShape::ShapeValue() const
{
    // No current cell, or one past the list, gives an empty string, which the callers test for.
    if (m_current < 0 || m_current >= m_files.size())
        return QString();
    return QDir(m_folder).filePath(m_files[m_current]);
}

void UserShape::yzRefresh()
{
    BusyCursor busy;
    // Only *.tmp files, sorted by name; index i in m_files, m_shapes and the grid is the same
    // symbol.
    m_files = QDir(m_folder).entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name);
    m_shapes.clear();
    m_shapes.reserve(size_t(m_files.size()));
    for (const QString& name : std::as_const(m_files))
        m_shapes.push_back(loadSymbol(QDir(m_folder).filePath(name), nullptr));
    // An index still in range is kept, so after a deletion it names whichever file now holds that
    // slot.
    if (m_current >= m_files.size())
        m_current = -1;
    m_hover.reset();
    drawGrid();
}

void UserShape::resizeEvent(QResizeEvent*)
{
    // The scroll bar takes the right edge; the area stops 2 px above the bottom.
    const int areaWidth = std::max(0, width() - kScrollWidth);
    const int areaHeight = std::max(0, height() - 2);
    m_area->setGeometry(0, 0, areaWidth, areaHeight);
    m_scroll->setGeometry(areaWidth, 0, kScrollWidth, areaHeight);
    drawGrid();
}

void UserShape::drawGrid()
{
    m_grid = gridFor(m_area->width(), ShapeCount());
    // At least 1 x 1, even with no rows or no width.
    m_picture = QImage(std::max(1, m_area->width()), std::max(1, m_grid.contentHeight),
                       QImage::Format_ARGB32_Premultiplied);
    // Filled with the area's own background, so spaces around the cells blend in.
    m_picture.fill(m_area->palette().color(QPalette::Window).rgb());
    QPainter g(&m_picture);
    g.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < ShapeCount(); ++i) {
        const QRect hit = hitArea(i, m_grid.columns);
        g.fillRect(hit, kHitFill);
        if (const std::optional<SymbolShape>& shape = m_shapes[size_t(i)])
            drawThumbnail(g, *shape, hit.topLeft() + QPoint(kHitInset, kHitInset));
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(kFrame, 1));
        // A 1 px inner frame just inside the hit rectangle, then the edge on the rectangle itself.
        g.drawRect(QRectF(hit.x() + 1, hit.y() + 1, kHitSide - 2, kHitSide - 2));
        g.setPen(QPen(kHitEdge, 1));
        g.drawRect(QRectF(hit.x(), hit.y(), kHitSide, kHitSide));
    }
    // The picture's painter ends before the area repaints from that picture.
    g.end();
    updateScroll();
    m_area->update();
}

// The symbol fitted into the 24 px cell at `cell` (never enlarged), its
// regions filled grey 51 and outlined in translucent white.
void UserShape::drawThumbnail(QPainter& g, const SymbolShape& shape, QPoint cell) const
{
    QPainterPath all;
    std::vector<QPainterPath> outlines;
    for (const auto& curves : shape.regions) {
        outlines.push_back(regionOutline(curves));
        all.addPath(outlines.back());
    }
    const RectF box = ItemBounds(all);
    float bfx = 0, bfy = 0, bfW = 0, bfH = 0;
    GetBestFitInfo(box.Width, box.Height, float(kCell), float(kCell), bfx, bfy, bfW, bfH);
    // A flat symbol keeps its size across the side it lacks.
    const double sx = box.Width > 0 ? double(bfW) / double(box.Width) : 1.0;
    const double sy = box.Height > 0 ? double(bfH) / double(box.Height) : 1.0;
    // The symbol's own corner goes to the cell's, even for a file that does
    // not start at (0, 0).
    QTransform place = QTransform::fromTranslate(-double(box.X), -double(box.Y));
    place *= QTransform::fromScale(sx, sy);
    // Applied in the written order: a point at x 10 with box.X 10, sx 0.5, cell x 43 and bfx 2
    // goes 10 → 0 → 0 → 45.
    place *= QTransform::fromTranslate(cell.x() + double(bfx), cell.y() + double(bfy));
    g.setPen(QPen(kThumbPen, 1));
    g.setBrush(kThumbFill);
    for (const QPainterPath& outline : outlines)
        g.drawPath(place.map(outline));
}

// The bar counts pixels scrolled down; the drawing offset is its negative.
void UserShape::updateScroll()
{
    const int visible = m_area->height();
    if (m_grid.contentHeight > 0 && m_grid.contentHeight >= visible) {
        // With 300 px of content and 200 in view, the bar runs 0 to 100; equal heights enable it
        // with a range of 0.
        m_scroll->setRange(0, m_grid.contentHeight - visible);
        m_scroll->setPageStep(std::max(1, visible));
        m_scroll->setEnabled(true);
    } else {
        m_scroll->setValue(0);
        m_scroll->setRange(0, 0);
        m_scroll->setEnabled(false);
    }
}

int UserShape::scrollOffset() const
{
    return -m_scroll->value();
}

std::optional<int> UserShape::cellAt(QPoint areaPos) const
{
    // Adding the scroll value back turns area coordinates into picture coordinates.
    const QPoint p = areaPos - QPoint(0, scrollOffset());
    for (int i = 0; i < ShapeCount(); ++i)
        if (hitArea(i, m_grid.columns).contains(p))
            return i;
    return std::nullopt;
}

void UserShape::paintArea(QPainter& g) const
{
    g.fillRect(m_area->rect(), m_area->palette().color(QPalette::Window));
    g.drawImage(0, scrollOffset(), m_picture);
    if (m_hover) {
        const QRect hit = hitArea(*m_hover, m_grid.columns).translated(0, scrollOffset());
        g.fillRect(hit, kHoverFill);
        g.setPen(QPen(kHoverEdge, 1));
        g.setBrush(Qt::NoBrush);
        g.drawRect(hit);
    }
}

void UserShape::areaPressed(QMouseEvent* event)
{
    // The press picks its own cell: a press beside every cell leaves none
    // current, so nothing acts on the cell last hovered.
    const std::optional<int> cell = cellAt(event->position().toPoint());
    m_current = cell.value_or(-1);
    m_hover = cell;
    // Only the left button holds the hover still; a right press leaves it tracking.
    if (event->button() == Qt::LeftButton)
        m_buttonHeld = true;
    m_area->update();
}

void UserShape::areaMoved(QMouseEvent* event)
{
    // While the left button is down, moving changes neither the current cell nor the highlight.
    if (m_buttonHeld)
        return;
    const std::optional<int> cell = cellAt(event->position().toPoint());
    // Over a gap the highlight clears, but the current cell stays the last one hovered.
    if (cell)
        m_current = *cell;
    if (cell != m_hover) {
        m_hover = cell;
        m_area->update();
    }
}

void UserShape::areaReleased(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_buttonHeld = false;
    // Sent for every button and position, even beside the cells; the receiver filters.
    emit released(event->button(), event->modifiers(), event->position().toPoint());
}

void UserShape::areaDoubleClicked(QMouseEvent* event)
{
    const std::optional<int> cell = cellAt(event->position().toPoint());
    // A double-click beside every cell neither changes the current cell nor activates.
    if (!cell)
        return;
    m_current = *cell;
    emit activated();
}
