// The export dialog's settings, option events, preview and the hand-over of
// the chosen file to the document.
#include "app/FrmExport.h"

#include "app/Workspace.h"
#include "document/frmDocument.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

namespace {

// Each value is the 1-based position of its pair in exportFilter; exportTo compares the save
// dialog's index with these.
enum FilterEntry { kIcoEntry = 1, kPngEntry, kJpegEntry, kBmpEntry, kEmfEntry, kGifEntry, kTiffEntry, kWmfEntry, kPagesEntry };
// This is indexed by filter entry. exportTo clamps the index to 1..9, so slot 0 is never read.
// Slots 5 and 8 are never reached, because metafile entries are refused first.
const char* const kFirstExtension[] = {"", ".ico", ".png", ".jpg", ".bmp", ".emf", ".gif", ".tif", ".wmf", ".tif"};

const QColor kLightGround(245, 245, 245);
const QColor kDarkGround(40, 40, 40);
constexpr int kMargin = 6;

// Each entry at 1:1 over a light square with the same over a dark one
// beneath, entries side by side, largest first.
QImage composePreview(const std::vector<QImage>& entries)
{
    // The width adds each entry's box plus the gap after it, and the height is the tallest pair of
    // boxes. For entries 256, 48, 32 and 16 pixels square: 6 + 274 + 66 + 50 + 34 = 430 wide, and
    // 2 × 268 = 536 high.
    int width = kMargin, height = 0;
    for (const QImage& e : entries) {
        width += e.width() + 3 * kMargin;
        height = std::max(height, 2 * (e.height() + 2 * kMargin));
    }
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter g(&out);
    int x = kMargin;
    for (const QImage& e : entries) {
        // Each box is a square sized on the entry's width with a margin of 6 around it; the dark
        // copy sits one box lower.
        const int box = e.width() + 2 * kMargin;
        g.fillRect(x, 0, box, box, kLightGround);
        g.fillRect(x, box, box, box, kDarkGround);
        g.drawImage(x + kMargin, kMargin, e);
        g.drawImage(x + kMargin, box + kMargin, e);
        x += box + kMargin;
    }
    return out;
}

// A stored value outside 0..count-1 falls back to the first item, so ExportQuality 7 against 5
// items gives 0.
int clampIndex(qint32 v, int count) { return v >= 0 && v < count ? int(v) : 0; }

} // namespace

void FrmExport::Form_Load()
{
    Settings& s = m_ws.settings();
    m_comboSizes->setCurrentIndex(clampIndex(s.readLong(QStringLiteral("ExportSizes")), 2));
    m_comboQuality->setCurrentIndex(clampIndex(s.readLong(QStringLiteral("ExportQuality")), 5));
    m_comboGIF->setCurrentIndex(clampIndex(s.readLong(QStringLiteral("ComboGIF")), 2));
    // When FirstRUN is not 1, the three stored check values are not read, and the || leaves each
    // box checked.
    const bool stored = s.readLong(QStringLiteral("FirstRUN")) == 1;
    m_smoothCheck->setChecked(!stored || s.readLong(QStringLiteral("ExportSmooth")) != 0);
    m_transCheck->setChecked(!stored || s.readLong(QStringLiteral("ExportTransp")) != 0);
    m_gifDither->setChecked(!stored || s.readLong(QStringLiteral("GifDither")) != 0);
    // The stored choice is mapped as a click would map it.
    ComboQuality_Click();
    SmoothCheck_Click();
    refreshPreview();
}

void FrmExport::Form_Unload()
{
    // Both done() and the destructor call this. The flag limits the settings to one write, which
    // happens whether the dialog was accepted or rejected.
    if (m_unloaded)
        return;
    m_unloaded = true;
    Settings& s = m_ws.settings();
    s.writeLong(QStringLiteral("ExportSizes"), m_comboSizes->currentIndex());
    s.writeLong(QStringLiteral("ExportQuality"), m_comboQuality->currentIndex());
    s.writeLong(QStringLiteral("ExportSmooth"), m_smoothCheck->isChecked() ? 1 : 0);
    s.writeLong(QStringLiteral("ExportTransp"), m_transCheck->isChecked() ? 1 : 0);
    s.writeLong(QStringLiteral("ComboGIF"), m_comboGIF->currentIndex());
    s.writeLong(QStringLiteral("GifDither"), m_gifDither->isChecked() ? 1 : 0);
}

void FrmExport::done(int result)
{
    // Both accept and reject end here, so the choices are stored as the dialog closes, before the
    // destructor runs.
    Form_Unload();
    QDialog::done(result);
}

void FrmExport::ComboQuality_Click()
{
    switch (m_comboQuality->currentIndex()) {
    case 1: m_interMode = 1; break;
    case 3: m_interMode = 2; break;
    case 4: m_interMode = 6; break;
    default: m_interMode = 5; break;   // 0 and 2
    }
}

void FrmExport::SmoothCheck_Click()
{
    // This is the same rule as in refreshPreview: 4 when checked, -1 when not.
    m_smooth = m_smoothCheck->isChecked() ? 4 : -1;
    refreshPreview();
}

void FrmExport::refreshPreview()
{
    // Returns early until buildControls has made the preview label.
    if (!m_preview)
        return;
    // Both modes are read afresh from the widgets, so the preview does not depend on which handler
    // ran first.
    ComboQuality_Click();
    m_smooth = m_smoothCheck->isChecked() ? 4 : -1;
    ExportOptions o;
    // The preview is always an icon, whatever format the file chosen later turns out to be.
    o.type = export_type::kIco;
    o.mode = m_comboSizes->currentIndex();
    o.smooth = m_smooth;
    o.interMode = m_interMode;
    o.transparent = m_transCheck->isChecked();
    QString why;
    const QImage picture = m_doc.RenderExport(o, &why);
    m_entries.clear();
    if (!picture.isNull())
        m_entries = IconPictures(picture, IconSizeSet(std::max(picture.width(), picture.height())));
    if (picture.isNull())
        m_previewNote->setText(QStringLiteral("No icon: %1.").arg(why));
    else if (m_entries.empty())
        m_previewNote->setText(QStringLiteral("No icon: the drawing is under 16 pixels."));
    else
        m_previewNote->setText(QStringLiteral("Icon sizes, each at its own pixel size:"));
    const QImage shown = composePreview(m_entries);
    m_preview->setPixmap(QPixmap::fromImage(shown));
    m_preview->resize(shown.size());
}

void FrmExport::cmdCancel_Click()
{
    reject();
}

void FrmExport::cmdOk_Click()
{
    hide();
    FileRequest request;
    request.title = QStringLiteral("Export");
    request.filter = exportFilter();
    const std::optional<FileAnswer> answer = m_ws.dialogs().saveFile(request, parentWidget());
    // A cancelled or empty choice rejects the dialog, which still stores the options.
    if (!answer || answer->path.isEmpty()) {
        reject();
        return;
    }
    // The result is not read, so the dialog is accepted whether or not the file was written.
    exportTo(answer->path, answer->filterIndex);
    accept();
}

bool FrmExport::exportTo(QString path, int filterIndex)
{
    Dialogs& d = m_ws.dialogs();
    const QString ext = QFileInfo(path).suffix().toLower();
    // Metafiles are refused by their extension. When the name carries no export type, they are
    // refused by the chosen filter entry instead. With no extension, the message names wmf.
    if (ext == QLatin1String("emf") || ext == QLatin1String("wmf")
        || (!ExportTypeOfName(path) && (filterIndex == kEmfEntry || filterIndex == kWmfEntry))) {
        d.say(QStringLiteral("%1: metafiles cannot be written; choose ICO, PNG, JPEG, BMP, GIF or TIFF.")
                  .arg(ext.isEmpty() ? QStringLiteral("wmf") : ext),
              MsgIcon::Critical);
        return false;
    }
    // A name with no known type takes its filter's extension, so "logo" under entry 2 becomes
    // "logo.png". An index outside 1..9 is clamped first.
    if (!ExportTypeOfName(path))
        path += QLatin1String(kFirstExtension[std::clamp(filterIndex, 1, 9)]);
    // Only Yes continues; No and Cancel return false with nothing written.
    if (QFileInfo::exists(path)
        && d.say(QStringLiteral("File was Exist! Is Replace and Save ?"), MsgIcon::Warning, MsgButtons::YesNoCancel)
               != MsgAnswer::Yes)
        return false;
    const int type = *ExportTypeOfName(path);
    const int mode = m_comboSizes->currentIndex();
    // One page per layer is written only for the ninth entry with a TIFF name. A .tif under the
    // seventh entry goes to ExportToFile instead. The multi-page call gets neither transparency
    // nor the GIF options.
    if (filterIndex == kPagesEntry && type == export_type::kTiff)
        return m_doc.ExportToMultiTiff(path, type, qint16(mode), m_smooth, m_interMode, nullptr, true);
    // The 90 is passed as a fixed value; the dialog has no control for it.
    return m_doc.ExportToFile(path, type, qint16(mode), m_smooth, m_interMode, m_transCheck->isChecked(),
                              m_gifDither->isChecked(), qint16(m_comboGIF->currentIndex()), 90, nullptr, true);
}
