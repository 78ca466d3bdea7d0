// Documents as windows and files: new, open, save, save as, the closing of a
// document window and the count of open documents.
#include "app/FrmMain.h"
#include "files/ClsStore.h"
#include "platform/BusyCursor.h"

#include "app/AutoSave.h"
#include "app/DocumentWindow.h"
#include "app/MainMenus.h"
#include "app/Workspace.h"
#include "controls/Toolbars.h"
#include "controls/UserToolbar.h"
#include "controls/UserInfoTool.h"
#include "document/frmDocument.h"
#include "app/FrmPage.h"
#include "layers/FrmLayer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace {

const QString kOpenFilter = QStringLiteral("Quillcraft (*.qcd)|*.qcd");
const QString kSaveFilter = QStringLiteral("Quillcraft source file (*.qcd)|*.qcd");

// The smallest drawing area a restored document window gets, in pixels:
// room to see a small page and to grab the window.
const QSize kSmallestRestored(240, 180);

// The geometry a document window returns to from maximised: its document's
// size (the page and some room) inside the frame, within the document area,
// cascading down and right from the previous window, back to the corner
// once the next step would leave the area.
void placeForRestore(const QMdiArea& area, QMdiSubWindow& window, QSize inner)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window);
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    QSize outer = inner.expandedTo(kSmallestRestored) + QSize(2 * border, title + border);
    const QSize room = area.viewport()->size();
    if (!room.isEmpty())
        outer = outer.boundedTo(room);
    const int step = title + border;
    const int earlier = int(area.subWindowList().size()) - 1;
    int n = std::max(0, earlier);
    if (!room.isEmpty()) {
        const int across = std::max(1, std::min((room.width() - outer.width()) / step,
                                                (room.height() - outer.height()) / step) + 1);
        n %= across;
    }
    window.setGeometry(QRect(QPoint(n * step, n * step), outer));
}

} // namespace

void FrmMain::setPendingPageSize(qint32 width, qint32 height)
{
    m_pendingWidth = width;
    m_pendingHeight = height;
}

QList<frmDocument*> FrmMain::documents() const
{
    QList<frmDocument*> out;
    for (QMdiSubWindow* w : m_area->subWindowList())
        if (auto* dw = qobject_cast<DocumentWindow*>(w))
            out << dw->document();
    return out;
}

DocumentWindow* FrmMain::windowOf(const frmDocument* doc) const
{
    for (QMdiSubWindow* w : m_area->subWindowList())
        if (auto* dw = qobject_cast<DocumentWindow*>(w); dw && dw->document() == doc)
            return dw;
    return nullptr;
}

frmDocument* FrmMain::ActiveDocFrm() const
{
    // currentSubWindow, not activeSubWindow: the latter is null whenever
    // another top-level window (a floating panel) has the focus.
    auto* w = qobject_cast<DocumentWindow*>(m_area->currentSubWindow());
    return w ? w->document() : nullptr;
}

// The next free number: it grows with every document made, and skips any a
// still open window holds (after it has run once round the 16-bit range).
qint16 FrmMain::nextDocId()
{
    const QList<frmDocument*> open = documents();
    auto held = [&open](int id) {
        return std::any_of(open.begin(), open.end(), [id](const frmDocument* d) { return d->DocID() == id; });
    };
    int id = m_nextDocId;
    while (held(id))
        id = (id + 1) % 32768;
    m_nextDocId = (id + 1) % 32768;
    return qint16(id);
}

int FrmMain::MakeDocumentWindow(const QString& caption, const QString& path)
{
    QCoreApplication::processEvents();
    BusyCursor busy;
    if (!path.isEmpty()) {
        for (frmDocument* doc : documents()) {
            if (doc->Tag() == path) {   // exact: the file system tells case apart
                DocumentWindow* w = windowOf(doc);
                m_area->setActiveSubWindow(w);
                w->raise();
                return 0;
            }
        }
    }
    const qint32 w = m_pendingWidth, h = m_pendingHeight;
    if (w < 1 || h < 1 || w > FrmPage::kMaxSide || h > FrmPage::kMaxSide) {
        m_ws.dialogs().say(QStringLiteral("Cannot make a document of %1 x %2 pixels: each side must be "
                                          "from 1 to %3 pixels.")
                               .arg(w).arg(h).arg(FrmPage::kMaxSide),
                           MsgIcon::Critical, MsgButtons::Ok, this);
        return 0;
    }

    auto* doc = new frmDocument(m_ws);
    doc->setMeWidth(w);
    doc->setMeHeight(h);
    doc->setWindowTitle(caption);
    auto* window = new DocumentWindow(*this, doc);
    m_area->addSubWindow(window);
    // Maximised from the start, it keeps the place it is given here for
    // the menu bar's restore box.
    placeForRestore(*m_area, *window, doc->size());
    window->showMaximized();
    doc->setTag(path);
    doc->SettingPlane(w, h);
    // The corner size of new rectangles comes from the tool-options bar.
    doc->SetRoundValue(m_ws.toolbar().RoundSizeValue());
    doc->setDispNode(m_menus->dispNode->isChecked());
    doc->setScreenSmooth(m_menus->smooth->isChecked());
    doc->setDocID(nextDocId());
    // The layers panel's "Visible..." tick, which the panel loads from here.
    doc->setAlignVisible(m_ws.settings().readLong(QStringLiteral("AlignVisible")) != 0);
    connect(doc, &frmDocument::zoomChanged, this, [this, doc](const QString& text) {
        if (ActiveDocFrm() == doc)
            m_info->setInfoZoom(text);
    });
    connect(doc, &frmDocument::commandStateChanged, this, [this, doc] {
        if (ActiveDocFrm() == doc)
            updateCommandEnabling();
    });
    connect(doc, &QObject::destroyed, this, [this] { followActiveDocument(ActiveDocFrm()); });
    m_area->setActiveSubWindow(window);
    ++m_docCount;
    m_lastMade = window;
    followActiveDocument(doc);
    updateCommandEnabling();
    return 1;
}

std::optional<QSize> FrmMain::askNewPageSize()
{
    return FrmPage::askPageSize(m_ws, this);
}

void FrmMain::newDocument()
{
    const std::optional<QSize> size = askNewPageSize();
    if (!size)
        return;
    QCoreApplication::processEvents();
    setPendingPageSize(size->width(), size->height());
    const QString caption = QStringLiteral("Document-%1.qcd").arg(m_docCount + 1);
    if (MakeDocumentWindow(caption, QString()) != 1)
        return;
    // A new document starts with one layer, "Layer 1", which its own copy
    // of the list keeps.
    FrmLayer& panel = m_ws.layers();
    panel.reSet();
    panel.NewLayer();
    panel.EnableButtons(true);
    m_lastMade->document()->InitionalLayerSet();
}

QString FrmMain::ShowFileDialog(bool save, const QString& filter)
{
    FileRequest request;
    request.title = QStringLiteral("Open File...");   // in both modes
    request.filter = filter;
    // No default extension here: saving adds ".qcd" to a name without one.
    const std::optional<FileAnswer> answer =
        save ? m_ws.dialogs().saveFile(request, this) : m_ws.dialogs().openFile(request, this);
    return answer ? answer->path : QString();
}

void FrmMain::OpenFile(bool noDialog, const QString& given)
{
    const QString path = noDialog ? given : ShowFileDialog(false, kOpenFilter);
    if (path.isEmpty())
        return;
    // A file already open is not read again: its window comes to the front.
    const QList<frmDocument*> open = documents();
    if (std::any_of(open.begin(), open.end(), [&path](const frmDocument* d) { return d->Tag() == path; })) {
        MakeDocumentWindow(FileNameOf(path), path);
        return;
    }
    const std::optional<QSize> size = readPageSize(path);
    if (!size)
        return;
    setPendingPageSize(size->width(), size->height());
    if (MakeDocumentWindow(FileNameOf(path), path) != 1)
        return;
    DocumentWindow* window = m_lastMade;
    frmDocument* doc = window->document();
    if (!loadDocument(*doc, path)) {
        window->discard();   // a file that cannot be read leaves no window behind
        return;
    }
    doc->setWindowTitle(FileNameOf(path));
    doc->setTag(path);
    addRecentFile(path);
    // Loading filled the panel with the file's layers; the document keeps
    // them as its own copy.
    doc->InitionalLayerSet();
    FrmLayer& panel = m_ws.layers();
    panel.Refreshs();
    panel.EnableButtons(true);
}

// The save name: the file dialog, then the replace question for a file that
// exists. Empty when either was not answered to go on.
QString FrmMain::askSavePath()
{
    QString path = ShowFileDialog(true, kSaveFilter);
    if (path.isEmpty())
        return {};
    // A name typed without an extension gets the document's own: saved as
    // typed, the Open dialog's filter would hide it. The replace question
    // below is about the file actually written.
    if (QFileInfo(path).suffix().isEmpty())
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("qcd") : QStringLiteral(".qcd");
    if (QFile::exists(path)) {
        const MsgAnswer a = m_ws.dialogs().say(QStringLiteral("File was Exist! Is Replace and Save ?"),
                                               MsgIcon::Warning, MsgButtons::YesNoCancel, this);
        if (a != MsgAnswer::Yes)
            return {};
    }
    return path;
}

bool FrmMain::saveDocument(frmDocument& doc)
{
    QCoreApplication::processEvents();
    if (doc.Tag().isEmpty()) {
        const QString path = askSavePath();
        if (path.isEmpty() || !storeDocument(doc, path))
            return false;
        doc.setWindowTitle(FileNameOf(path));
        doc.setTag(path);
        m_autoSave->forget(doc);   // only once the user's file holds the work
        return true;
    }
    const QString caption = doc.windowTitle();
    if (!caption.endsWith(QLatin1Char('*')))
        return true;   // nothing changed since the last save
    // The "*" goes only once the file is written: a failed write keeps it.
    if (!storeDocument(doc, doc.Tag()))
        return false;
    doc.setWindowTitle(caption.chopped(1));
    m_autoSave->forget(doc);
    return true;
}

void FrmMain::SaveFile()
{
    if (frmDocument* doc = ActiveDocFrm())
        saveDocument(*doc);
}

void FrmMain::SaveAsFile()
{
    frmDocument* doc = ActiveDocFrm();
    if (!doc)
        return;
    QCoreApplication::processEvents();
    const QString path = askSavePath();
    if (path.isEmpty() || !storeDocument(*doc, path))
        return;
    doc->setWindowTitle(FileNameOf(path));
    doc->setTag(path);
    m_autoSave->forget(*doc);
}

void FrmMain::UnloadDocument(const QString& caption)
{
    Q_UNUSED(caption);
    if (m_docCount > 0)
        --m_docCount;
    const bool any = m_docCount > 0;
    // The enabling includes the options bar's line style strip.
    updateCommandEnabling();
    // With the last one gone the layers panel shows no list.
    followActiveDocument(any ? ActiveDocFrm() : nullptr);
}

// ---- the document file
// The only places that reach the document file; tests replace them.

std::optional<QSize> FrmMain::readPageSize(const QString& path)
{
    // A file that is not a document leaves the pending size as it is; the
    // load that follows then refuses it.
    qint32 width = m_pendingWidth, height = m_pendingHeight;
    ClsStore::ReadPageSize(path, width, height);
    return QSize(width, height);
}

bool FrmMain::loadDocument(frmDocument& doc, const QString& path)
{
    return doc.LoadFiles(path, false);
}

bool FrmMain::storeDocument(frmDocument& doc, const QString& path)
{
    return doc.StoreFile(path);
}
