// Pictures from outside becoming image regions: a picture file (Import) or
// a picture another program put on the clipboard (Paste).
#include "document/frmDocument.h"

#include "model/LayerTable.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/ImageEncoders.h"
#include "platform/PictureReader.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace {

constexpr float kZoomStepPercent = 30.0f;

// The filter of the import dialog, in the order the entries are offered.
// (Metafiles are offered as the file kinds of the platform; reading one
// gives the message of a picture that cannot be read.)
const QString kImportFilter = QStringLiteral(
    "All Supported files|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.wmf;*.emf"
    "|BMP Windows Bitmap (*.BMP;*.DIB;*.RLE)|*.bmp;*.dib;*.rle"
    "|EMF Windows Enhanced Metafile (*.EMF)|*.emf"
    "|GIF CompuServe GIF (*.GIF)|*.gif"
    "|JPEG Files (*.JPG;*.JPEG)|*.jpg;*.jpeg"
    "|PNG Portable Network Graphics (*.PNG)|*.png"
    "|TIFF Tag Image File Format (*.TIF;*.TIFF)|*.tif;*.tiff"
    "|WMF Windows Metafile (*.WMF)|*.wmf");

} // namespace

// An empty fileName opens the import dialog. Cancelling it, or getting back an empty path, returns
// false with no message.
bool frmDocument::ImportImage(const QString& fileName)
{
    QString file = fileName;
    if (file.isEmpty()) {
        FileRequest request;
        request.filter = kImportFilter;
        const std::optional<FileAnswer> answer = m_host.dialogs().openFile(request, this);
        if (!answer || answer->path.isEmpty())
            return false;
        file = answer->path;
    }
    // The same prefix starts the message for a read failure and for a region failure, so both name
    // the file the user chose.
    const QString prefix = QStringLiteral("Cannot import %1").arg(QDir::toNativeSeparators(file));
    PictureRead read;
    {
        // The inner block ends the busy cursor before any message box below appears.
        BusyCursor busy;
        read = readPictureFile(file);
    }
    if (!read) {
        m_host.dialogs().say(prefix + QStringLiteral(": ") + read.why, MsgIcon::Critical, MsgButtons::Ok, this);
        return false;
    }
    // The capacity check runs only after the file has been read, so a full document still reads
    // the picture before refusing it.
    if (regionCount >= kSlotCapacity) {
        sayDocumentFull();
        return false;
    }
    // The new region goes into slot regionCount.
    return addPictureRegion(read.picture, prefix);
}

bool frmDocument::addPictureRegion(const QImage& picture, const QString& failurePrefix)
{
    QString why;
    if (!MakeImageRegion(picture, regionCount, picture.width(), picture.height(), &why)) {
        m_host.dialogs().say(failurePrefix + QStringLiteral(": ") + why, MsgIcon::Critical, MsgButtons::Ok, this);
        return false;
    }
    // regionCount grows only when the region was made, so a failed import leaves the next slot
    // free.
    ++regionCount;
    RefreshAndDraw();
    return true;
}

bool frmDocument::MakeImageRegion(const QImage& picture, int slot, int width, int height, QString* why)
{
    // These checks are what keep the slot inside regions' capacity when the vector is resized
    // below.
    if (slot < 0 || slot >= kSlotCapacity || width <= 0 || height <= 0 || picture.isNull()) {
        if (why)
            *why = QStringLiteral("the picture is empty");
        return false;
    }
    BusyCursor busy;
    QTransform zoom;
    // With zoomLevel 0 the outline keeps the identity transform; otherwise each level adds 30, so
    // level 2 passes 60 to ScaleMatrix.
    if (zoomLevel != 0)
        ScaleMatrix(kZoomStepPercent * float(zoomLevel), zoom);

    // The picture at the region's pixel size, alpha kept.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter g(&image);
        // Source mode copies the picture's alpha as it is instead of blending it over the
        // transparent fill.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(QRect(0, 0, width, height), picture);
    }
    // imageCounter goes up only on success, so a failed attempt's name is reused and overwritten
    // by the next one.
    const QString file = tempsFolder + QStringLiteral("%1_%2.png").arg(docId).arg(imageCounter);
    QString cause;
    const QByteArray bytes = EncodePicture(image, "png", 0, &cause);
    if (bytes.isEmpty() || !WriteWholeFile(file, bytes, &cause)) {
        if (why)
            *why = cause;
        return false;
    }

    RegionRecord r;
    r.kind = kImageRegion;
    r.imageSaved = true;
    r.imageFile = file;
    r.edgeCount = 0;
    r.hideBorder = true;
    r.layerId = m_host.layerList().SelLayerID();
    r.matrix = QTransform();
    r.imageBounds = RectF{0.0f, 0.0f, float(width), float(height)};
    QPainterPath outline;
    outline.setFillRule(Qt::OddEvenFill);
    outline.addRect(0, 0, width, height);
    outline = zoom.map(outline);
    // The picture's top-left at the top-left of the visible area.
    const RectF b = ItemBounds(outline);
    // Example: with the bounds' top-left at (10,5) and viewOffset (100,50), the shift is
    // (-110,-55), which puts the top-left at (-100,-50), that is at -viewOffset.
    outline.translate(-double(b.X) - viewOffset.X, -double(b.Y) - viewOffset.Y);
    r.outline = outline;
    r.imageRect = ItemBounds(outline);
    BuildRegionBrush(r);
    // A brush that could not be built means the saved PNG was unusable. The file is deleted and
    // the slot stays untouched.
    if (r.brush.style() == Qt::NoBrush) {
        QFile::remove(file);
        if (why)
            *why = QStringLiteral("the picture could not be read back from %1").arg(QDir::toNativeSeparators(file));
        return false;
    }
    ++imageCounter;
    if (slot >= int(regions.size()))
        regions.resize(size_t(slot) + 1);
    regions[size_t(slot)] = std::move(r);
    return true;
}
