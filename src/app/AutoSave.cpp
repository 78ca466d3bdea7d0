#include "app/AutoSave.h"

#include "app/FrmMain.h"
#include "app/Workspace.h"
#include "controls/UserInfoTool.h"
#include "document/frmDocument.h"
#include "files/ClsStore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QLabel>
#include <QIODevice>
#include <QTimer>

#include <algorithm>

namespace {

// The longest interval taken from the settings: a day, in minutes (a
// larger value would overflow the timer's milliseconds).
constexpr qint32 kMaxMinutes = 24 * 60;

// The caption of a document as its copy describes it.
QString bareCaption(const frmDocument& doc)
{
    QString caption = doc.windowTitle();
    if (caption.endsWith(QLatin1Char('*')))
        caption.chop(1);
    return caption;
}

// The layer list as the file holds it, to tell whether it changed.
QByteArray layerSignature(const ClsStore& store)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << store.layerSetCount();
    for (const LayerRecord& l : store.layerSet())
        s << l.name << l.hidden << l.locked << l.layerId;
    return out;
}

} // namespace

AutoSave::AutoSave(FrmMain& main, Workspace& ws)
    : QObject(&main), m_main(main), m_ws(ws), m_folder(ws.folders().recovery())
{
    readSettings();
    if (m_intervalMs > 0) {
        m_timer = new QTimer(this);
        m_timer->setInterval(m_intervalMs);
        connect(m_timer, &QTimer::timeout, this, &AutoSave::writeChanged);
        m_timer->start();
    }
}

AutoSave::~AutoSave() = default;

void AutoSave::readSettings()
{
    const Settings& s = m_ws.settings();
    m_minutes = s.hasLong(QStringLiteral("AutoSaveMinutes")) ? s.readLong(QStringLiteral("AutoSaveMinutes")) : 1;
    // A negative value is no choice of the user's: the default stands.
    if (m_minutes < 0)
        m_minutes = 1;
    m_minutes = std::min(m_minutes, kMaxMinutes);
    m_intervalMs = m_minutes * 60 * 1000;
    const qint32 seconds = s.readLong(QStringLiteral("AutoSaveSeconds"));
    if (seconds > 0)
        m_intervalMs = std::min(seconds, kMaxMinutes * 60) * 1000;
}

int AutoSave::writeChanged()
{
    int written = 0;
    for (frmDocument* doc : m_main.documents()) {
        if (!doc->isModified())
            continue;
        const auto it = m_written.find(doc->DocID());
        if (m_ws.isActiveDocument(*doc))
            doc->InitionalLayerSet();   // the panel holds the newest list
        if (it != m_written.end() && it->second.changeCount == doc->changeCount()
            && it->second.layers == layerSignature(doc->store()))
            continue;
        if (!write(*doc))
            break;   // the folder is the same for the others: one report is enough
        ++written;
    }
    return written;
}

bool AutoSave::writeNow(frmDocument& doc)
{
    if (m_ws.isActiveDocument(doc))
        doc.InitionalLayerSet();
    return write(doc);
}

bool AutoSave::write(frmDocument& doc)
{
    QTransform toLevel0;
    doc.SetFitTrans(toLevel0);
    const QByteArray bytes = doc.store().EncodeDocument(doc, toLevel0);
    RecoveryInfo info;
    info.file = doc.Tag();
    info.caption = bareCaption(doc);
    info.time = QDateTime::currentDateTimeUtc();
    info.pid = QCoreApplication::applicationPid();
    QString why;
    if (!m_folder.write(doc.DocID(), bytes, info, &why)) {
        reportFailure(why);
        return false;
    }
    m_written[doc.DocID()] = {doc.changeCount(), layerSignature(doc.store())};
    if (!m_failure.isEmpty()) {
        m_failure.clear();
        if (UserInfoTool* status = m_main.InfoTool())
            status->LabTool()->setToolTip({});
    }
    return true;
}

// Once per run of failures, in the status bar only: the timer goes on
// trying, and a message box at every interval would stop the user's work
// each time.
void AutoSave::reportFailure(const QString& why)
{
    if (!m_failure.isEmpty())
        return;
    // Short enough for the hint field; the folder is in the tooltip.
    m_failure = QStringLiteral("Autosave failed: %1").arg(why);
    if (UserInfoTool* info = m_main.InfoTool()) {
        info->setInfoToolCaption(m_failure);
        info->LabTool()->setToolTip(QStringLiteral("Recovery copies cannot be written to %1: %2")
                                        .arg(QDir::toNativeSeparators(m_folder.folder()), why));
    }
}

void AutoSave::forget(const frmDocument& doc)
{
    m_folder.remove(doc.DocID());
    m_written.erase(doc.DocID());
}

void AutoSave::endSession()
{
    if (m_timer)
        m_timer->stop();
    m_folder.endSession();
    m_written.clear();
}
