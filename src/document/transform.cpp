// The Transfer tool in the document: the press, the hover and drag through
// the transform controller, and the commit of its matrix to every selected
// region (vector, text and image regions each in their own way).
#include "document/frmDocument.h"

#include "document/Canvas.h"
#include "document/ToolCodes.h"
#include "model/DocRoutines.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "tools/ClsText.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>

#include <cmath>

namespace {

// The largest picture side an image region may take after a transform.
constexpr int kMaxPictureSide = 16384;

QString cursorForControl(int value)
{
    static const char* const kScale[4] = {"SCALEBOTTOMRIGHT", "SCALETOPBOTTOM", "SCALEBOTTOMLEFT",
                                          "SCALELEFTRIGHT"};
    if (value >= ClsTrans::kScaleFirst && value <= ClsTrans::kScaleLast)
        return QString::fromLatin1(kScale[value % 4]);
    if (value >= ClsTrans::kRotateFirst && value <= ClsTrans::kRotateLast)
        return QStringLiteral("ROTATE");
    switch (value) {
    case ClsTrans::kSkewX: return QStringLiteral("SKEWX");
    case ClsTrans::kSkewY: return QStringLiteral("SKEWY");
    case ClsTrans::kCentre: return QStringLiteral("TRANSCENTER");
    case ClsTrans::kInside: return QStringLiteral("REGIONMOVE");
    default: return QStringLiteral("NORMAL");
    }
}

void mapPointF(PointF& p, const QTransform& m)
{
    p = PointF::fromQPointF(m.map(p.toQPointF()));
}

} // namespace

void frmDocument::transformPress()
{
    ClsTrans& t = transController();
    const std::vector<QPainterPath> outlines = CollectTransformOutlines();
    std::vector<int> selection = currentSelectionOrder();
    if (m_transStale || selection != m_transSelection) {
        // The frame on screen is not this selection's: start it afresh.
        t.buildFrame(outlines, true);
        t.setFrun(false);
        m_transSelection = std::move(selection);
        m_transStale = false;
    }
    t.press(outlines, pressPoint);
    if (t.ControlValue() == ClsTrans::kNothing) {
        // Off the frame and its handles: back to Selection, the press ends.
        pressActive = false;
        m_host.HotKey(tool_code::kSelection);
    }
}

void frmDocument::transformMove()
{
    ClsTrans& t = transController();
    if (!pressActive)
        t.track(nullptr, false, pointerPoint, snapPoints, pressShift != 0);
    m_canvas->setCursor(resourceCursor(cursorForControl(t.ControlValue())));
}

void frmDocument::transformRelease()
{
    ClsTrans& t = transController();
    const RectF frame = t.bounds();
    QTransform m;
    if (!t.PathTrans_MouseUp(m) || pointerPoint == pressPoint) {
        // A centre move, no movement or no value: nothing changes, the
        // preview goes.
        RefreshAndDraw(false, false, true);
        return;
    }
    commitTransform(m, frame);
}

void frmDocument::commitTransform(const QTransform& m, RectF frame)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::set<int> donePaths;   // a segment shared by two selected regions moves once
    for (int index : currentSelectionOrder()) {
        if (!validRegion(index) || regions[size_t(index)].deleted)
            continue;
        RegionRecord& r = regions[size_t(index)];
        if (r.kind == kTextRegion)
            transformText(r, m, frame);
        else if (r.kind == kImageRegion)
            transformImage(index, m);
        else
            transformVector(r, m, donePaths);
    }
    RebuildSnapPoints();
    m_transCommitting = true;   // the frame keeps the centre the commit carried along
    RefreshAndDraw();
    m_transCommitting = false;
    QApplication::restoreOverrideCursor();
}

void frmDocument::transformVector(RegionRecord& r, const QTransform& m, std::set<int>& donePaths)
{
    const int edges = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
    for (int e = 0; e < edges; ++e) {
        const int pi = r.edges[size_t(e)];
        if (!validPath(pi) || paths[size_t(pi)].deleted || !donePaths.insert(pi).second)
            continue;
        for (PointF& p : paths[size_t(pi)].curve)
            mapPointF(p, m);
    }
    if (r.kind == kRadialRegion || r.kind == kLinearRegion) {
        mapPointF(r.gradientStart, m);
        mapPointF(r.gradientEnd, m);
    }
    if (r.kind == kPictureRegion)
        r.brush.setTransform(r.brush.transform() * m);
    r.outline = m.map(r.outline);
    r.dirty = true;
}

// A text keeps its transforms as steps replayed on its own outline at zoom
// level 0 (the file reader and the text tool rebuild it so). The drag's
// values belong to the whole frame at the current zoom: each is taken to
// the text's own size (the same scale factors and shear slopes) and to
// level 0 by the zoom's real factor.
void frmDocument::transformText(RegionRecord& r, const QTransform& m, RectF frame)
{
    const ClsTrans& t = transController();
    const RectF own = ItemBounds(r.outline);
    const double zoom = std::pow(10.0, 0.3 * zoomLevel);
    const double fw = frame.Width > 0 ? own.Width / frame.Width : 0.0;
    const double fh = frame.Height > 0 ? own.Height / frame.Height : 0.0;
    TextTransform step;
    step.scaleWidth = float(t.ScaleWidth() * fw / zoom);
    step.scaleHeight = float(t.ScaleHeight() * fh / zoom);
    step.skewX = float(t.SkewXvalue() * fh / zoom);
    step.skewY = float(t.SkewYvalue() * fw / zoom);
    step.angle = float(t.Angle());
    const bool moveOnly = step.scaleWidth == 0 && step.scaleHeight == 0 && step.skewX == 0
                          && step.skewY == 0 && step.angle == 0;
    const size_t kept = std::min(size_t(std::max(r.textTransformCount, 0)), r.textTransforms.size());
    r.textTransforms.resize(kept);
    if (!moveOnly)   // a move is the box's place, which the file keeps anyway
        r.textTransforms.push_back(step);
    r.textTransformCount = qint32(r.textTransforms.size());
    r.outline = m.map(r.outline);
    mapPointF(r.gradientStart, m);
    mapPointF(r.gradientEnd, m);
    r.brush.setTransform(r.brush.transform() * m);
    if (r.text)
        r.text->setTextRegion(r.outline);
}

// The picture is drawn anew through the matrix into a picture the size of
// the new outline's bounds (at zoom level 0, so zooming never changes the
// stored pixels), written to the region's working file and placed on the
// new bounds. A picture that cannot be read, made or written leaves the
// region as it was, with a message.
bool frmDocument::transformImage(int index, const QTransform& m)
{
    RegionRecord& r = regions[size_t(index)];
    const QImage picture(r.imageFile);
    if (picture.isNull()) {
        m_host.dialogs().say(QStringLiteral("Cannot read the picture %1: the file is missing or unreadable.")
                                 .arg(QFileInfo(r.imageFile).fileName()),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return false;
    }
    const QPainterPath outline = m.map(r.outline);
    const RectF b = ItemBounds(outline);
    const double zoom = std::pow(10.0, 0.3 * zoomLevel);
    const double w = std::ceil(b.Width / zoom), h = std::ceil(b.Height / zoom);
    if (!(w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide)) {
        m_host.dialogs().say(QStringLiteral("The transformed picture would be %1 x %2 pixels; "
                                            "a picture may be at most %3 pixels a side.")
                                 .arg(w).arg(h).arg(kMaxPictureSide),
                             MsgIcon::Warning, MsgButtons::Ok, this);
        return false;
    }
    // Picture pixels -> view (its place now) -> through the drag -> the new
    // picture's pixels at level 0.
    const QTransform place = QTransform::fromScale(r.imageRect.Width / picture.width(),
                                                   r.imageRect.Height / picture.height())
                             * QTransform::fromTranslate(r.imageRect.X, r.imageRect.Y);
    QImage turned(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    {
        QPainter g(&turned);
        g.setRenderHint(QPainter::SmoothPixmapTransform, true);
        g.setRenderHint(QPainter::Antialiasing, true);
        g.setTransform(place * m * QTransform::fromTranslate(-b.X, -b.Y)
                       * QTransform::fromScale(1.0 / zoom, 1.0 / zoom));
        g.drawImage(0, 0, picture);
    }
    const QString file = pictureWorkingFile(index);
    if (file.isEmpty() || !turned.save(file, "PNG")) {
        m_host.dialogs().say(QStringLiteral("Cannot write the picture %1.").arg(file),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return false;
    }
    r.imageFile = file;
    r.imageSaved = true;
    r.outline = outline;
    r.imageRect = b;
    r.imageBounds = b;
    BuildRegionBrush(r);
    return true;
}
