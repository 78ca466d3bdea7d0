// Image regions: the one place their pictures are written, the filters, the
// opacity command, conversion of vector regions to a picture and the
// working pixel buffer of the image brushes.
//
// A region's picture is read from `imageFile` (which may name a recorded
// version) and always written to its working file; every writer goes
// through writeWorkingPicture, which replaces the file only with a complete
// one and leaves the region untouched when it cannot.
#include "document/frmDocument.h"

#include "document/ToolCodes.h"
#include "model/ImageEffects.h"
#include "model/LayerTable.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/ImageEncoders.h"
#include "platform/PictureReader.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QString shownName(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

} // namespace

QImage frmDocument::readRegionPicture(int index, QString* why) const
{
    if (!validRegion(index) || regions[size_t(index)].kind != kImageRegion) {
        if (why)
            *why = QStringLiteral("the item is not a picture");
        return {};
    }
    const QString& file = regions[size_t(index)].imageFile;
    allowLargePictures();
    QImageReader reader(file);
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (why)
            *why = QStringLiteral("cannot read the picture %1: %2").arg(shownName(file), reader.errorString());
        return {};
    }
    return picture.convertToFormat(QImage::Format_ARGB32);
}

bool frmDocument::writeWorkingPicture(int index, const QImage& picture, QString* why)
{
    const QString file = pictureWorkingFile(index);
    if (file.isEmpty() || picture.isNull()) {
        if (why)
            *why = QStringLiteral("the picture has no file name");
        return false;
    }
    QString cause;
    const QByteArray bytes = EncodePicture(picture, "png", 0, &cause);
    if (bytes.isEmpty() || !WriteWholeFile(file, bytes, &cause)) {
        if (why)
            *why = QStringLiteral("cannot write the picture %1: %2").arg(shownName(file), cause);
        return false;
    }
    RegionRecord& r = regions[size_t(index)];
    r.imageFile = file;
    r.imageSaved = true;
    BuildRegionBrush(r);
    return true;
}

std::vector<int> frmDocument::selectedImageRegions() const
{
    std::vector<int> out;
    for (int i = 0; i < seledRegionCount && i < int(seledRegionList.size()); ++i) {
        const int index = seledRegionList[size_t(i)];
        if (validRegion(index) && !regions[size_t(index)].deleted && regions[size_t(index)].kind == kImageRegion
            && std::find(out.begin(), out.end(), index) == out.end())
            out.push_back(index);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every selected picture through `change`, each on its own pixels. All are
// read and changed first; then they are written. A picture that cannot be
// read or written is named in one message; the ones written keep their
// change and one undo step records them.
bool frmDocument::changeSelectedPictures(const std::function<bool(QImage&)>& change)
{
    const std::vector<int> targets = selectedImageRegions();
    if (targets.empty())
        return false;
    QStringList problems;
    std::vector<std::pair<int, QImage>> changed;
    {
        BusyCursor busy;
        for (int index : targets) {
            QString why;
            QImage picture = readRegionPicture(index, &why);
            if (picture.isNull()) {
                problems << why;
                continue;
            }
            if (change(picture))
                changed.emplace_back(index, std::move(picture));
        }
    }
    int written = 0;
    for (auto& [index, picture] : changed) {
        QString why;
        if (writeWorkingPicture(index, picture, &why))
            ++written;
        else
            problems << why;
    }
    if (!problems.isEmpty())
        m_host.dialogs().say(QStringLiteral("The picture was left as it was: ") + problems.join(QStringLiteral("; ")),
                             MsgIcon::Critical, MsgButtons::Ok, this);
    if (written > 0)
        RefreshAndDraw();   // one undo step
    return written > 0;
}

bool frmDocument::ColorAdjust(int filterId, bool /*filterFlag*/)
{
    if (!isImageFilter(filterId))
        return false;
    clearImageBuffer();
    return changeSelectedPictures([filterId](QImage& picture) {
        picture = applyImageFilter(picture, filterId);
        return true;
    });
}

bool frmDocument::ColorAdjustOver(int filterId, int /*unused*/, bool filterFlag)
{
    return ColorAdjust(filterId, filterFlag);
}

bool frmDocument::OpacityAdjust(int percent)
{
    if (percent < 0 || percent > 100 || seledRegionCount <= 0)
        return false;
    clearImageBuffer();
    const std::vector<int> selection = seledRegionsInUse();
    bool vectorsChanged = false;
    const auto scaled = [percent](Argb c) {
        const Argb a = (c >> 24) & 0xFFu;
        return (c & 0x00FFFFFFu) | (((a * Argb(percent) + 50u) / 100u) << 24);
    };
    for (int index : selection) {
        RegionRecord& r = regions[size_t(index)];
        if (r.kind == kImageRegion)
            continue;
        r.fillColor = scaled(r.fillColor);
        r.fillColor2 = scaled(r.fillColor2);
        BuildRegionBrush(r);
        const int ne = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
        for (int e = 0; e < ne; ++e)
            if (validPath(r.edges[size_t(e)])) {
                PathRecord& p = paths[size_t(r.edges[size_t(e)])];
                if (!p.deleted && ((p.color >> 24) & 0xFFu) > 1u)   // alpha 1 marks hidden edges
                    SetPathAlpha(r.edges[size_t(e)], quint8(std::max<Argb>(2u, (scaled(p.color) >> 24) & 0xFFu)));
            }
        vectorsChanged = true;
    }
    const bool picturesChanged = changeSelectedPictures([percent](QImage& picture) {
        scalePictureAlpha(picture, percent);
        return true;
    });
    if (vectorsChanged && !picturesChanged)
        RefreshAndDraw();
    return vectorsChanged || picturesChanged;
}

bool frmDocument::askOpacity()
{
    if (seledRegionCount <= 0)
        return false;
    const std::optional<QString> answer = m_host.dialogs().inputText(
        QStringLiteral("Opacity"), QStringLiteral("Opacity of the selection in percent (0 to 100):"),
        QStringLiteral("50"), this);
    if (!answer)
        return false;
    bool ok = false;
    const int percent = answer->trimmed().remove(QLatin1Char('%')).toInt(&ok);
    if (!ok || percent < 0 || percent > 100) {
        m_host.dialogs().say(QStringLiteral("The opacity must be a whole number from 0 to 100."),
                             MsgIcon::Warning, MsgButtons::Ok, this);
        return false;
    }
    return OpacityAdjust(percent);
}

// ---- convert to image

// The layers a conversion gathers: every linked layer in ascending id order
// when the current layer is linked, else the current layer.
std::vector<qint32> frmDocument::conversionLayers() const
{
    LayerTable& list = m_host.layerList();
    const qint32 current = list.SelLayerID();
    const int here = list.SelLayerIndex();
    std::vector<qint32> ids;
    if (list.isLinkLayerCheck(here)) {
        for (int i = 0; i < list.LayerCount(); ++i)
            if (list.isLinkLayerCheck(i))
                ids.push_back(list.GetLayerID(i));
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    if (ids.empty())
        ids.push_back(current);
    return ids;
}

// The link group becomes one layer, `keptId`: the other linked layers leave
// the list and what is left on them moves to the kept one.
void frmDocument::mergeLinkedLayers(qint32 keptId, const std::vector<qint32>& merged)
{
    if (merged.size() < 2)
        return;
    for (int i = 0; i < regionCount; ++i) {
        RegionRecord& r = regions[size_t(i)];
        if (std::find(merged.begin(), merged.end(), r.layerId) != merged.end())
            r.layerId = keptId;
    }
    for (int i = 0; i < pathCount; ++i) {
        PathRecord& p = paths[size_t(i)];
        if (std::find(merged.begin(), merged.end(), p.layerId) != merged.end())
            p.layerId = keptId;
    }
    LayerTable& list = m_host.layerList();
    struct Row { QString name; bool hidden, locked, linked; qint32 id; };
    std::vector<Row> rows;
    int selected = 0;
    for (int i = 0; i < list.LayerCount(); ++i) {
        const qint32 id = list.GetLayerID(i);
        const bool gone = id != keptId && std::find(merged.begin(), merged.end(), id) != merged.end();
        if (gone)
            continue;
        if (id == keptId)
            selected = int(rows.size());
        rows.push_back({list.LayerName(i), list.isHideLayer(i), list.isLockLayer(i),
                        id == keptId ? false : list.isLinkLayerCheck(i), id});
    }
    list.reSet();
    list.setLayerCount(qint32(rows.size()));
    list.setSelLayerIndex(selected);
    for (int i = 0; i < int(rows.size()); ++i)
        list.LoadLayers(rows[size_t(i)].name, i == selected, rows[size_t(i)].hidden, rows[size_t(i)].locked,
                        rows[size_t(i)].linked, rows[size_t(i)].id, i);
    list.Refreshs();
    InitionalLayerSet();   // the document's own layer set follows the list
}

bool frmDocument::VectorToImageRegion(bool noRedraw)
{
    clearImageBuffer();
    const std::vector<qint32> layers = conversionLayers();
    std::vector<int> selection = seledRegionsInUse();
    std::sort(selection.begin(), selection.end());
    std::vector<int> order;   // layer by layer, slot by slot
    for (qint32 layer : layers)
        for (int index : selection)
            if (regions[size_t(index)].layerId == layer)
                order.push_back(index);
    if (order.empty())
        return false;
    const int slot = order.front();

    // 1. The picture: the page with one pixel more on every side, at zoom
    // level 0 so that the stored pixels never depend on the zoom.
    QTransform fit;
    if (zoomLevel != 0)
        SetFitTrans(fit);
    const QRectF page(QPointF(pageRect.left, pageRect.top), QPointF(pageRect.right, pageRect.bottom));
    // Rounded, not widened: the page at level 0 is whole pixels, whatever
    // rounding the zoom left in its view coordinates.
    const QRectF pageAt0 = fit.mapRect(page);
    const QRect box = QRect(qRound(pageAt0.x()), qRound(pageAt0.y()), qRound(pageAt0.width()),
                            qRound(pageAt0.height()))
                          .adjusted(-1, -1, 1, 1);
    const auto refuse = [this](const QString& text) {
        m_host.dialogs().say(QStringLiteral("Cannot convert to an image: ") + text, MsgIcon::Critical,
                             MsgButtons::Ok, this);
        return false;
    };
    if (box.width() < 1 || box.height() < 1 || box.width() > kMaxPictureSide || box.height() > kMaxPictureSide)
        return refuse(QStringLiteral("a picture of %1 x %2 pixels is too large.").arg(box.width()).arg(box.height()));
    QImage picture(box.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return refuse(QStringLiteral("there is not enough memory for a picture of %1 x %2 pixels.")
                          .arg(box.width()).arg(box.height()));
    picture.fill(Qt::transparent);
    {
        BusyCursor busy;
        QPainter g(&picture);
        g.setRenderHint(QPainter::Antialiasing, screenSmooth);
        g.setRenderHint(QPainter::SmoothPixmapTransform, true);
        g.setRenderHint(QPainter::TextAntialiasing, true);
        const QTransform m = fit * QTransform::fromTranslate(-box.x(), -box.y());
        for (int index : order) {
            RegionRecord& r = regions[size_t(index)];
            if (r.dirty && isVectorRegion(r))
                rebuildOutline(r);
            if (r.brush.style() == Qt::NoBrush || r.dirty)
                BuildRegionBrush(r);
            QBrush brush = r.brush;
            brush.setTransform(brush.transform() * m);
            g.setBrush(brush);
            g.setPen(Qt::NoPen);
            const int first = r.edgeCount > 0 && !r.edges.empty() ? r.edges[0] : -1;
            if (!r.hideBorder && isVectorRegion(r) && validPath(first)) {
                const PathRecord& p = paths[size_t(first)];
                QPen pen = p.pen;
                pen.setWidthF(double(p.width));
                g.setPen(pen);
            }
            g.drawPath(m.map(r.outline));
        }
    }
    // 2. Written before anything in the document changes: a failure leaves
    // the regions as they were.
    const QString file = tempsFolder + QStringLiteral("%1_%2.png").arg(docId).arg(imageCounter);
    QString cause;
    const QByteArray bytes = EncodePicture(picture, "png", 0, &cause);
    if (bytes.isEmpty() || !WriteWholeFile(file, bytes, &cause))
        return refuse(QStringLiteral("cannot write the picture %1: %2").arg(shownName(file), cause));
    ++imageCounter;

    // 3. The regions and their edges go; the first slot takes the picture.
    ClearSeled();
    for (int index : order) {
        RegionRecord& r = regions[size_t(index)];
        const int ne = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
        for (int e = 0; e < ne; ++e)
            DeletePathSlot(r.edges[size_t(e)]);
        DeleteRegionSlot(index);
        r.edges.clear();
        r.edgeCount = 0;
        r.groupMembers.clear();
        r.groupCount = 0;
        r.hideBorder = true;
    }
    RegionRecord image;
    image.kind = kImageRegion;
    image.layerId = layers.front();
    image.hideBorder = true;
    image.imageFile = file;
    image.imageSaved = true;
    image.imageBounds = RectF{0.0f, 0.0f, float(box.width()), float(box.height())};
    QPainterPath outline;
    outline.setFillRule(Qt::OddEvenFill);
    outline.addRect(fit.inverted().mapRect(QRectF(box)));
    image.outline = outline;
    image.imageRect = ItemBounds(outline);
    BuildRegionBrush(image);
    regions[size_t(slot)] = std::move(image);

    // 4. The link group becomes the layer that received the picture.
    mergeLinkedLayers(layers.front(), layers);
    if (!noRedraw) {
        RebuildSnapPoints();
        RefreshAndDraw();   // one undo step
    }
    return true;
}

// ---- the working pixel buffer and the image brushes

namespace {

ImageBrush brushOfTool(int code)
{
    switch (code) {
    case tool_code::kImageLight: return ImageBrush::Lighten;
    case tool_code::kImageBurn: return ImageBrush::Darken;
    case tool_code::kImageSharp: return ImageBrush::Sharpen;
    case tool_code::kImageSoft: return ImageBrush::Soften;
    default: return ImageBrush::Erase;
    }
}

// The picture stretched onto the placement rectangle, as BuildRegionBrush
// places a region's own file.
QBrush placedTexture(const QImage& picture, const RectF& place)
{
    QBrush brush(picture);
    brush.setTransform(QTransform::fromScale(double(place.Width) / picture.width(),
                                             double(place.Height) / picture.height())
                       * QTransform::fromTranslate(place.X, place.Y));
    return brush;
}

} // namespace

void frmDocument::setBrushSize(qint16 radius)
{
    m_brushSize = std::max<qint16>(1, radius);
}

void frmDocument::setBrushExposure(qint16 exposure)
{
    m_brushExposure = std::clamp<qint16>(exposure, 0, 255);
}

double frmDocument::brushCircleRadius() const
{
    return double(m_brushSize) * double(zoomFactor);
}

void frmDocument::clearImageBuffer()
{
    m_imageBuffer = ImageBuffer{};
}

bool frmDocument::RenderSelectionToBuffer(bool includeVectors)
{
    (void)includeVectors;   // the buffer holds one picture's own pixels
    m_imageBuffer = ImageBuffer{};
    const std::vector<int> pictures = selectedImageRegions();
    if (pictures.empty())
        return false;
    // The last selected picture is the target.
    int target = -1;
    for (int i = seledRegionCount - 1; i >= 0 && target < 0; --i) {
        const int index = seledRegionList[size_t(i)];
        if (std::find(pictures.begin(), pictures.end(), index) != pictures.end())
            target = index;
    }
    QString why;
    BusyCursor busy;
    QImage picture = readRegionPicture(target, &why);
    if (picture.isNull()) {
        m_host.dialogs().say(QStringLiteral("The picture cannot be painted on: ") + why, MsgIcon::Critical,
                             MsgButtons::Ok, this);
        return false;
    }
    m_imageBuffer.pixels = std::move(picture);
    m_imageBuffer.target = target;
    m_imageBuffer.box = regions[size_t(target)].imageRect;
    return true;
}

bool frmDocument::CommitImageBuffer(int region, ImageCommit mode)
{
    if (m_imageBuffer.pixels.isNull() || region != m_imageBuffer.target || !validRegion(region)
        || regions[size_t(region)].kind != kImageRegion || regions[size_t(region)].deleted)
        return false;
    RegionRecord& r = regions[size_t(region)];
    if (mode == ImageCommit::Show) {
        r.brush = placedTexture(m_imageBuffer.pixels, r.imageRect);
        RefreshAndDraw(false, false, true);
        return true;
    }
    QString why;
    if (!writeWorkingPicture(region, m_imageBuffer.pixels, &why)) {
        m_host.dialogs().say(QStringLiteral("The brush stroke was not kept: ") + why, MsgIcon::Critical,
                             MsgButtons::Ok, this);
        // The region and the buffer go back to the picture as it is stored.
        BuildRegionBrush(r);
        clearImageBuffer();
        RefreshAndDraw(false, false, true);
        return false;
    }
    return true;
}

// One dab at `at` (view coordinates) into the buffer, through the target's
// placement: the picture's own pixels change, whatever size it is shown at.
void frmDocument::imageBrushDab(PointF at)
{
    const RegionRecord& r = regions[size_t(m_imageBuffer.target)];
    const QImage& pic = m_imageBuffer.pixels;
    if (!(r.imageRect.Width > 0) || !(r.imageRect.Height > 0))
        return;
    const double sx = pic.width() / double(r.imageRect.Width), sy = pic.height() / double(r.imageRect.Height);
    const QPointF centre((at.X - r.imageRect.X) * sx, (at.Y - r.imageRect.Y) * sy);
    applyImageBrush(m_imageBuffer.pixels, centre, brushCircleRadius() * 0.5 * (sx + sy), m_brushExposure,
                    brushOfTool(toolCode));
    m_strokeChanged = true;
}

bool frmDocument::imageBrushReady()
{
    const int t = m_imageBuffer.target;
    if (t >= 0 && validRegion(t) && !regions[size_t(t)].deleted && regions[size_t(t)].kind == kImageRegion
        && !m_imageBuffer.pixels.isNull())
        return true;
    return RenderSelectionToBuffer(false);
}

void frmDocument::drawBrushCircle()
{
    const double radius = brushCircleRadius();
    const QPointF c = pointerPoint.toQPointF();
    drawFeedbackFrame([radius, c](QPainter& g) {
        g.setRenderHint(QPainter::Antialiasing, true);
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
        g.drawEllipse(c, radius, radius);
    });
}

void frmDocument::imageToolPress()
{
    m_strokeChanged = false;
    m_lastDab = pressPoint;
    if (selectedImageRegions().empty() || !imageBrushReady())
        return;
    imageBrushDab(pressPoint);
    CommitImageBuffer(m_imageBuffer.target, ImageCommit::Show);
    drawBrushCircle();
}

void frmDocument::imageToolDrag()
{
    if (m_imageBuffer.target < 0 || m_imageBuffer.pixels.isNull()) {
        drawBrushCircle();
        return;
    }
    // Dabs a quarter of the radius apart, so a fast stroke stays a line.
    const double step = std::max(1.0, brushCircleRadius() / 4.0);
    const double dx = pointerPoint.X - m_lastDab.X, dy = pointerPoint.Y - m_lastDab.Y;
    const int n = std::min(512, int(std::ceil(std::hypot(dx, dy) / step)));
    for (int k = 1; k <= n; ++k)
        imageBrushDab(PointF{float(m_lastDab.X + dx * k / n), float(m_lastDab.Y + dy * k / n)});
    m_lastDab = pointerPoint;
    if (n > 0)
        CommitImageBuffer(m_imageBuffer.target, ImageCommit::Show);
    drawBrushCircle();
}

void frmDocument::imageToolRelease()
{
    const bool changed = m_strokeChanged;
    m_strokeChanged = false;
    if (!changed || m_imageBuffer.target < 0)
        return;   // no target: nothing changes
    if (CommitImageBuffer(m_imageBuffer.target, ImageCommit::Save))
        RefreshAndDraw();   // one undo step
}
