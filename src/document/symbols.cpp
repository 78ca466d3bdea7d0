// The symbol library seen from a document: saving the selected regions'
// outlines as a named symbol and inserting a symbol file.
#include "document/frmDocument.h"

#include "files/SymbolFile.h"
#include "model/LayerTable.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"

#include <QFileInfo>

#include <cmath>

namespace {

QString cannotSave(const QString& name, const QString& reason)
{
    return QStringLiteral("Cannot save symbol %1: %2").arg(name, reason);
}

} // namespace

// Unites the edge curves of the selected regions, each mapped by matrix. The loops stop at
// whichever is smaller, the count or the list size, and skip region and path indexes that fail
// validation. The box comes from ItemBounds of the united path.
QRectF frmDocument::seledRegionCurveBounds(const QTransform& matrix) const
{
    QPainterPath all;
    for (qint32 i = 0; i < seledRegionCount && size_t(i) < seledRegionList.size(); ++i) {
        const qint32 r = seledRegionList[size_t(i)];
        if (!validRegion(r))
            continue;
        const RegionRecord& region = regions[size_t(r)];
        for (qint32 e = 0; e < region.edgeCount && size_t(e) < region.edges.size(); ++e)
            if (validPath(region.edges[size_t(e)]))
                all.addPath(matrix.map(segmentPath(paths[size_t(region.edges[size_t(e)])].curve)));
    }
    return ItemBounds(all).toQRectF();
}

bool frmDocument::SaveAsFigure(const QString& name)
{
    const QString folder = m_host.folders().shapes();
    // A bad name is reported as a warning before any file is checked or written.
    if (const std::optional<QString> problem = symbolNameProblem(name, folder)) {
        m_host.dialogs().say(cannotSave(name, *problem), MsgIcon::Warning, MsgButtons::Ok, this);
        return false;
    }
    const QString fileName = folder + name + QStringLiteral(".tmp");
    // When the file already exists, any answer but Yes cancels the save before anything is
    // written.
    if (QFileInfo::exists(fileName)
        && m_host.dialogs().say(QStringLiteral("File was Exist! Is Replace and Save ?"), MsgIcon::Question,
                                MsgButtons::YesNo, this) != MsgAnswer::Yes)
        return false;
    QTransform matrix;
    if (zoomLevel != 0)
        SetFitTrans(matrix);
    // The origin is the selected outlines' own corner at zoom level 0, so the
    // symbol's top-left is (0, 0) whatever frame was drawn last.
    const QRectF bounds = seledRegionCurveBounds(matrix);
    // The translation is applied after matrix, so the bounds' corner lands on the origin: bounds
    // at (40,25) move a point at (40,25) to (0,0).
    matrix = matrix * QTransform::fromTranslate(-bounds.x(), -bounds.y());
    // A failure text from the writer is shown as critical, and the library is not told of any
    // change.
    if (const std::optional<QString> failure =
            WriteSymbolFile(regions, paths, seledRegionList, seledRegionCount, fileName, matrix)) {
        m_host.dialogs().say(cannotSave(name, *failure), MsgIcon::Critical, MsgButtons::Ok, this);
        return false;
    }
    // The library is notified only after a successful write.
    m_host.symbolLibraryChanged();
    return true;
}

bool frmDocument::ReadFigure(const QString& file)
{
    const Argb border = m_host.ColorBorder();
    // pickColors keeps the front and back colours and makes the border opaque. The border is then
    // read again so the colour used below is the one now set.
    if (alphaOf(border) == 0)   // an invisible line could not be seen
        m_host.pickColors(m_host.ColorFront(), m_host.ColorBack(), border | 0xFF000000u);
    const Argb color = m_host.ColorBorder();
    const float lineWidth = m_host.toolOptions().lineWidth;
    // A line width of 2.6 becomes 3; a non-finite width falls back to 1.
    const qint32 width = std::isfinite(lineWidth) ? qint32(std::lrint(lineWidth)) : 1;
    const qint32 layerId = m_host.layerList().SelLayerID();

    // Read into copies first: a bad file leaves the document and its
    // selection exactly as they were.
    std::vector<RegionRecord> newRegions;
    std::vector<PathRecord> newPaths;
    qint32 regionsRead = 0, pathsRead = 0;
    QString why;
    if (!ReadSymbolFile(newRegions, regionsRead, newPaths, pathsRead, fileBytesFromArgb(color), width, layerId,
                        file, &why)
        || regionCount + regionsRead > kSlotCapacity || pathCount + pathsRead > kSlotCapacity) {
        // An empty reason after a failure means the reader gave none. This happens when the counts
        // read did not fit the slot capacity.
        if (why.isEmpty())
            why = QStringLiteral("the document has no room for it");
        m_host.dialogs().say(QStringLiteral("Cannot insert symbol %1: %2").arg(file, why), MsgIcon::Warning,
                             MsgButtons::Ok, this);
        return false;
    }

    // The selection is cleared only after all checks pass, so a refused insert keeps it.
    ClearSeled(false);
    QTransform place;
    if (zoomLevel != 0)
        ScaleMatrix(30.0f * float(zoomLevel), place);
    // In Qt's order, the scale applies first and the page offset second. At zoom level 0, a symbol
    // point (5,5) on a page at (100,50) lands on (105,55).
    place = place * QTransform::fromTranslate(pageRect.left, pageRect.top);
    // penExtra is added only at a nonzero zoom level.
    const float penWidth = float(width) + (zoomLevel != 0 ? penExtra : 0.0f);
    // The region edges read from the file are offset by the path count taken before the insert.
    // With 12 paths already present, an edge 0 becomes 12.
    const qint32 firstPath = pathCount;
    for (PathRecord& p : newPaths) {
        for (PointF& q : p.curve) {
            const QPointF mapped = place.map(QPointF(q.X, q.Y));
            q = PointF{float(mapped.x()), float(mapped.y())};
        }
        p.pen.setWidthF(double(penWidth));
        addPath(p);
    }
    // The new selection holds just the inserted regions.
    seledRegionList.clear();
    seledRegionCount = 0;
    for (RegionRecord& r : newRegions) {
        for (qint32& e : r.edges)
            e += firstPath;
        appendSeledRegion(*addRegion(r));
    }
    // Snap points are rebuilt for the inserted nodes.
    RebuildSnapPoints();
    RefreshAndDraw();
    return true;
}
