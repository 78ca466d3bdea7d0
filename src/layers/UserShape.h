#pragma once
// The symbol browser: every ".tmp" file of the "Shapes" folder as a
// thumbnail in a scrolling grid, on the second tab of the layers panel.
//
// Cells are 24 px squares on a pitch of 38 px in both directions, the first
// at (10, 10); around each lies a hit area of 35 px from (x - 5, y - 5). The
// grid takes as many whole columns as the drawing area shows (at least one)
// and as many rows as the files need. The thumbnails are drawn once into an
// off-screen picture by yzRefresh (and again from the symbols already read
// when the width changes); hovering and scrolling only copy that picture.

#include "files/SymbolFile.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QScrollBar;
class UserShape;

// The drawing surface of the browser; the control paints it and takes its
// pointer events.
class ShapeArea : public QWidget {
public:
    ShapeArea(UserShape& browser, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    UserShape& m_browser;
};

class UserShape : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCell = 24;          // thumbnail square (pixels)
    static constexpr int kPitch = 38;         // from one cell to the next, across and down
    static constexpr int kFirst = 10;         // top-left of the first cell
    static constexpr int kHitInset = 5;       // the hit area starts this far before a cell
    static constexpr int kHitSide = 35;
    static constexpr int kScrollWidth = 17;

    struct Grid {
        int columns = 1;
        int rows = 0;
        int contentHeight = 0;                // pixels
    };
    // The one rule for the grid: a column is taken only when its hit area
    // fits in `areaWidth` (but there is always one), rows are rounded up and
    // the content ends a margin below the last row's hit areas.
    static Grid gridFor(int areaWidth, int count);
    // The hit area of cell `index` in content pixels.
    static QRect hitArea(int index, int columns);

    UserShape(const QString& shapesFolder, QWidget* parent = nullptr);
    ~UserShape() override;

    // Full path of the current symbol file (the cell last under the pointer
    // or pressed); empty when there is none.
    QString ShapeValue() const;
    int ShapeCount() const { return int(m_files.size()); }
    // Lists the folder again, reads every symbol and redraws the grid.
    void yzRefresh();

    // The cell whose hit area holds a point of the drawing area.
    std::optional<int> cellAt(QPoint areaPos) const;
    int currentIndex() const { return m_current; }
    QStringList files() const { return m_files; }
    Grid grid() const { return m_grid; }
    // The vertical drawing offset: 0 or negative.
    int scrollOffset() const;
    QWidget* drawingArea() const { return m_area; }
    QScrollBar* scrollBar() const { return m_scroll; }
    const QImage& picture() const { return m_picture; }

signals:
    // A button released over the drawing area (area pixels).
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A double-click on a cell.
    void activated();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ShapeArea;
    void drawGrid();
    void drawThumbnail(QPainter& g, const SymbolShape& shape, QPoint cell) const;
    void updateScroll();
    void paintArea(QPainter& g) const;
    void areaPressed(QMouseEvent* event);
    void areaMoved(QMouseEvent* event);
    void areaReleased(QMouseEvent* event);
    void areaDoubleClicked(QMouseEvent* event);

    QString m_folder;
    QStringList m_files;
    std::vector<std::optional<SymbolShape>> m_shapes;   // nothing for a bad file
    Grid m_grid;
    QImage m_picture;
    int m_current = -1;
    std::optional<int> m_hover;               // the cell highlighted now
    bool m_buttonHeld = false;
    ShapeArea* m_area = nullptr;
    QScrollBar* m_scroll = nullptr;
};
