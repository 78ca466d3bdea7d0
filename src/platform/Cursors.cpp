/*
 * Maps cursor names to compiled-in pictures with hot spots, and maps canvas tool codes to those
 * names. The kCursors table is the single source: cursorNames lists it, and cursorHotSpot and
 * resourceCursor search it by name. resourceCursor caches every cursor it builds, the arrow
 * fallback included, so each name's picture is loaded at most once per process. ApplyToolCursor
 * chains toolCursorName and resourceCursor and puts the result on the canvas.
 */
#include "platform/Cursors.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

namespace {

// `name` is also the picture's file stem under the resource folder. The hot spot is in picture
// pixels.
struct CursorInfo {
    const char* name;
    int hotX, hotY;
};

// Hot spots match what each cursor points with: the arrow's tip, the pen's
// nib, the centre of a cross, a double arrow or a cross-hair, the lens of the
// magnifier, the tip of the dropper and the knife, the drip of the bucket.
// Pictures are 32 x 32; scripts/make_pictures draws them to these points.
constexpr CursorInfo kCursors[] = {
    {"ALIGNH", 15, 15}, {"ALIGNV", 15, 15}, {"BEZIER", 2, 2},
    {"BEZIEROVER", 2, 2}, {"BLANK", 15, 15}, {"CLONER", 8, 8},
    {"CLONEROK", 8, 8}, {"CROSS", 15, 15}, {"DECUES", 1, 1},
    {"DRAGSHAPE", 1, 1}, {"ERASE", 4, 27}, {"FILL", 4, 29},
    {"FILLWAIT", 4, 29}, {"LAYERDRAG", 1, 1}, {"LINE", 8, 8},
    {"LINEWAIT", 8, 8}, {"LOCK", 1, 1}, {"NORMAL", 1, 1},
    {"PATHTRANS", 1, 1}, {"PICK", 4, 28}, {"PICKLINE", 1, 1},
    {"PICKREGION", 1, 1}, {"REGIONMOVE", 15, 15}, {"RIPER", 3, 28},
    {"RIPERADD", 3, 28}, {"RIPERDEL", 3, 28}, {"ROTATE", 15, 15},
    {"SCALEBOTTOMLEFT", 15, 15}, {"SCALEBOTTOMRIGHT", 15, 15}, {"SCALELEFTRIGHT", 15, 15},
    {"SCALETOPBOTTOM", 15, 15}, {"SCROLLDRAG", 15, 15}, {"SELSTATE", 1, 1},
    {"SETPOSTION", 1, 1}, {"SETPOSTIONOK", 1, 1}, {"SKEWX", 15, 15},
    {"SKEWY", 15, 15}, {"TEXT", 15, 15}, {"TRANSCENTER", 15, 15},
    {"VISIBLE", 1, 1}, {"ZOOMIN", 12, 12}, {"ZOOMNO", 12, 12},
    {"ZOOMOUT", 12, 12},
};

const CursorInfo* findCursor(const QString& name)
{
    // Linear scan of the 43 entries. The comparison is case-sensitive, so "cross" does not find
    // "CROSS".
    for (const CursorInfo& c : kCursors) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

} // namespace

const QStringList& cursorNames()
{
    // The list is built once on first call, in table order; that order is alphabetical, which the
    // header relies on.
    static const QStringList names = [] {
        QStringList list;
        for (const CursorInfo& c : kCursors)
            list << QString::fromLatin1(c.name);
        return list;
    }();
    return names;
}

QPoint cursorHotSpot(const QString& name)
{
    const CursorInfo* c = findCursor(name);
    // An unknown name gives (0, 0) rather than an error.
    return c ? QPoint(c->hotX, c->hotY) : QPoint(0, 0);
}

QCursor resourceCursor(const QString& name)
{
    // Unknown names are cached too, so a missing picture is looked for only once and the arrow is
    // returned after that.
    static QHash<QString, QCursor> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    const CursorInfo* c = findCursor(name);
    const QPixmap pixmap(QStringLiteral(":/resources/cursors/") + name + QStringLiteral(".png"));
    // Both a table entry and a loadable picture are required, since a picture without an entry
    // would have no hot spot.
    const QCursor cursor = (c && !pixmap.isNull()) ? QCursor(pixmap, c->hotX, c->hotY)
                                                   : QCursor(Qt::ArrowCursor);
    cache.insert(name, cursor);
    return cursor;
}

QString toolCursorName(int toolCode)
{
    // Several codes share one cursor; any code not listed, such as 7, gets "NORMAL".
    switch (toolCode) {
    case 1: case 2: case 4: case 5: case 6: return QStringLiteral("BEZIER");
    case 3: return QStringLiteral("TEXT");
    case 8: return QStringLiteral("PICK");
    case 9: return QStringLiteral("RIPER");
    case 10: case 15: case 16: return QStringLiteral("FILL");
    case 11: return QStringLiteral("SCROLLDRAG");
    case 12: return QStringLiteral("ZOOMIN");
    case 18: return QStringLiteral("ZOOMOUT");
    default: return QStringLiteral("NORMAL");
    }
}

QString ApplyToolCursor(QWidget* canvas, int toolCode)
{
    const QString name = toolCursorName(toolCode);
    // A null canvas still yields the name, so the caller can record the tool cursor without a
    // widget.
    if (canvas)
        canvas->setCursor(resourceCursor(name));
    return name;
}
