// Writing the rendered drawing: icons of several sizes, single pictures and
// a TIFF page per layer. Nothing is written unless the whole file could be
// made; an existing target is replaced only by a complete file.
#include "document/frmDocument.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/IconFile.h"
#include "platform/ImageEncoders.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// The size as "WxH"; a picture 48 wide and 32 high gives "48x32". It is used in export summaries
// and in the too-small message.
QString sizeText(const QImage& img)
{
    return QStringLiteral("%1x%2").arg(img.width()).arg(img.height());
}

// Joins the icon sizes with commas: {16, 32, 48} gives "16,32,48".
QString sizeList(const std::vector<int>& sizes)
{
    QStringList parts;
    for (int s : sizes)
        parts << QString::number(s);
    return parts.join(QLatin1Char(','));
}

} // namespace

ExportOutcome frmDocument::exportIcon(const QString& fileName, const ExportOptions& o)
{
    ExportOutcome out;
    std::vector<QImage> pictures;
    std::vector<int> sizes = o.iconSizes;
    // With no sizes given, one picture is rendered and the size set comes from its longer side.
    // Otherwise each size is rendered on its own into a box of that size, so each icon is drawn at
    // its size, not scaled down.
    if (sizes.empty()) {
        const QImage picture = RenderExport(o, &out.why);
        if (picture.isNull())
            return out;
        sizes = IconSizeSet(std::max(picture.width(), picture.height()));
        // An empty size set ends the export with the drawing's size in the reason, and nothing is
        // written.
        if (sizes.empty()) {
            out.why = QStringLiteral("the drawing (%1) is under 16 pixels, too small for an icon")
                          .arg(sizeText(picture));
            return out;
        }
        pictures = IconPictures(picture, sizes);
    } else {
        for (int s : sizes) {
            // The fourth argument is the box: the drawing is fitted into s x s pixels. A failure
            // at any size returns before a file is made.
            const QImage picture = RenderExport(o, &out.why, std::nullopt, s);
            if (picture.isNull())
                return out;
            // Every picture reaches IconFileBytes in the same format, 32-bit ARGB.
            pictures.push_back(picture.convertToFormat(QImage::Format_ARGB32));
        }
    }
    const QByteArray bytes = IconFileBytes(pictures, &out.why);
    // An empty result from IconFileBytes leaves its reason in `why`, and WriteWholeFile is not
    // called then. The summary below is set even when ok is false.
    out.ok = !bytes.isEmpty() && WriteWholeFile(fileName, bytes, &out.why);
    out.summary = QStringLiteral("ico ") + sizeList(sizes);
    return out;
}

ExportOutcome frmDocument::exportPages(const QString& fileName, const ExportOptions& o)
{
    ExportOutcome out;
    // Every page shows the page: the pages of one file share their size.
    ExportOptions page = o;
    // Mode 1 takes the page as the extent, so every layer's page has the page's size whatever its
    // items cover.
    page.mode = 1;
    std::vector<QImage> pages;
    // One page per pass of the draw order, each rendered with that layer alone. One null picture
    // stops the export with nothing written.
    for (const LayerPass& layer : drawLayerOrder()) {
        // No list yet: the whole drawing is the one page.
        const QImage img = RenderExport(page, &out.why, layer.layerId);
        if (img.isNull())
            return out;
        pages.push_back(img);
    }
    out.ok = DIBsave::SaveMultiImages(fileName, pages, o.transparent, &out.why);
    out.summary = QStringLiteral("tiff %1 pages %2").arg(pages.size()).arg(sizeText(pages.front()));
    return out;
}

ExportOutcome frmDocument::exportTo(const QString& fileName, const ExportOptions& o)
{
    // The icon type is tested first, so it wins over `pages`.
    if (o.type == export_type::kIco)
        return exportIcon(fileName, o);
    if (o.pages)
        return exportPages(fileName, o);
    ExportOutcome out;
    const QImage picture = RenderExport(o, &out.why);
    if (picture.isNull())
        return out;
    DIBsave dib;
    dib.new_Img = picture;
    // The background colour is passed as opaque, with alpha 255.
    out.ok = dib.Save(fileName, o.type, o.transparent, o.jpegQuality, o.gifColor, o.gifDither,
                      ArgbFromRgb(BackgroundColor(), 255), &out.why);
    out.summary = ExportTypeName(o.type) + QLatin1Char(' ') + sizeText(picture);
    return out;
}

bool frmDocument::ExportToFile(const QString& fileName, qint32 m_Type, qint16 m_Mode, qint32 m_Soomth,
                               qint32 m_InterMode, bool m_transP, bool m_GifDither, qint16 m_GifColor,
                               qint16 m_JpegQuality, QImage* m_DIB, bool isExport)
{
    BusyCursor busy;
    ExportOptions o;
    o.type = m_Type;
    o.mode = m_Mode;
    o.smooth = m_Soomth;
    o.interMode = m_InterMode;
    o.transparent = m_transP;
    o.gifDither = m_GifDither;
    o.gifColor = m_GifColor;
    o.jpegQuality = m_JpegQuality;
    // The picture for m_DIB is rendered apart from the one exportTo renders. Without isExport the
    // result is only whether rendering gave a picture, and no file is written.
    if (!isExport || m_DIB) {
        QString why;
        const QImage picture = RenderExport(o, &why);
        if (m_DIB)
            *m_DIB = picture;
        if (!isExport)
            return !picture.isNull();
    }
    return reportExport(fileName, exportTo(fileName, o));
}

bool frmDocument::ExportToMultiTiff(const QString& fileName, qint32 m_Type, qint16 m_Mode,
                                    qint32 m_Soomth, qint32 m_InterMode, QImage* m_DIB, bool isExport)
{
    BusyCursor busy;
    ExportOptions o;
    o.type = m_Type;
    o.mode = m_Mode;
    o.smooth = m_Soomth;
    o.interMode = m_InterMode;
    o.pages = true;
    // This preview uses the given mode with all layers of the list. The pages themselves use mode
    // 1 with one layer each.
    if (m_DIB) {
        QString why;
        *m_DIB = RenderExport(o, &why);
    }
    // Without isExport this returns true even when the preview rendered null.
    if (!isExport)
        return true;
    return reportExport(fileName, exportTo(fileName, o));
}

bool frmDocument::reportExport(const QString& fileName, const ExportOutcome& outcome)
{
    // Success says nothing. A failure shows one critical message: the target's extension, ": " and
    // the reason.
    if (outcome.ok)
        return true;
    MessageRequest msg;
    msg.text = QFileInfo(fileName).suffix() + QStringLiteral(": ") + outcome.why;
    msg.title = kMessageTitle;
    msg.icon = MsgIcon::Critical;
    m_host.dialogs().message(msg);
    return false;
}
