// The commands of the menus and the command toolbar. Each one acts on the
// active document window; with no document open it has no target and does
// nothing.
#include "app/FrmMain.h"

#include "app/MainMenus.h"
#include "app/Workspace.h"
#include "colour/PickSystemColour.h"
#include "controls/Toolbars.h"
#include "controls/UserInfoTool.h"
#include "document/frmDocument.h"
#include "layers/Dialog.h"
#include "layers/FrmLayer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace {

const QString kProjectSite = QStringLiteral("https://quillcraft.example.org/");
// The help page compiled into the program, and where it is written out.
const QString kHelpResource = QStringLiteral(":/resources/help/quillcraft-help.html");
const QString kHelpFolder = QStringLiteral("Help/");
const QString kHelpFileName = QStringLiteral("quillcraft-help.html");

} // namespace

frmDocument* FrmMain::commandTarget(const char* operation, int argument)
{
    frmDocument* doc = ActiveDocFrm();
    if (doc) {
        doc->FinishTextEdit();   // a command acts on the document with the text in it
        emit documentCommand(QLatin1String(operation), argument);
    }
    return doc;
}

// Document operations called by name: Copy (1 cuts), Paste, and those that
// arrive with their own subsystems (the image filters with the image tools),
// which only raise the signal until then.
void FrmMain::editCommand(const char* operation, int argument)
{
    frmDocument* doc = commandTarget(operation, argument);
    if (!doc)
        return;
    const QLatin1String name(operation);
    if (name == QLatin1String("Copy"))
        doc->Copy(argument != 0);
    else if (name == QLatin1String("Paste"))
        doc->Paste();
    else if (name == QLatin1String("ColorAdjust") || name == QLatin1String("ColorAdjustOver"))
        doc->ColorAdjust(argument);
    else if (name == QLatin1String("VectorToImageRegion"))
        doc->VectorToImageRegion();
    else if (name == QLatin1String("OpacityAdjust"))
        doc->askOpacity();
}

// The command toolbar's buttons, numbered from 1; 4, 7, 11, 18 and 23 are
// separators and raise nothing.
void FrmMain::ToolbarVs1_Release(int button, int, int, int, int)
{
    switch (button) {
    case 1: newDocument(); break;
    case 2: OpenFile(false); break;
    case 3: saveCommand(); break;
    case 5: editCommand("Copy"); break;
    case 6: editCommand("Paste"); break;
    // As the menu's entries of the same captions.
    case 8: combineCommand(0); break;
    case 9: combineCommand(1); break;
    case 10: combineCommand(2); break;
    case 12: snapCommand(1); break;
    case 13: snapCommand(0); break;
    case 14: snapCommand(2); break;
    case 15: snapCommand(3); break;
    case 16: snapCommand(5); break;
    case 17: snapCommand(4); break;
    case 19: positionCommand(0); break;
    case 20: positionCommand(1); break;
    case 21: positionCommand(2); break;
    case 22: positionCommand(3); break;
    case 24: openHelpPage(QStringLiteral("help")); break;
    case 25: openHelpPage(QString()); break;
    default: break;   // -1: a button menu was used; the main toolbar has none
    }
    // What the command left selected decides the buttons (a combination
    // leaves nothing selected).
}

void FrmMain::saveCommand()
{
    const QString hint = m_info->InfoToolCaption();
    m_info->setInfoToolCaption(QStringLiteral("Saving..."));
    SaveFile();
    m_info->setInfoToolCaption(hint);
}

// 0 union, 1 intersect, 2 exclude.
void FrmMain::combineCommand(int nType)
{
    if (frmDocument* doc = commandTarget("CombinRegion", nType))
        doc->CombinRegion(nType);
}

// 0 bottom, 1 top, 2 left, 3 right, 4 centre X, 5 centre Y.
void FrmMain::snapCommand(int nType)
{
    if (frmDocument* doc = commandTarget("SnapRegions", nType))
        doc->SnapRegions(nType);
}

// 0 to top, 1 to bottom, 2 back one, 3 forward one.
void FrmMain::positionCommand(int nType)
{
    if (frmDocument* doc = commandTarget("SetPostion", nType))
        doc->SetPostion(nType);
}

// 1 horizontal, 0 vertical, 2 and 3 the quarter turns.
void FrmMain::flipCommand(int nType)
{
    if (frmDocument* doc = commandTarget("setPathFlips", nType))
        doc->setPathFlips(nType);
}

// The tick is the state.
void FrmMain::hideBorderCommand()
{
    const bool hide = m_menus->hideBorder->isChecked();
    if (frmDocument* doc = commandTarget("SetVisibleRegionBorder", hide ? 1 : 0)) {
        doc->SetVisibleRegionBorder(hide);
        doc->RefreshAndDraw();
    }
}

// The dialog offers "Symbols" and the next number after the symbols there
// are; the document is looked up again after pending events have run, as
// they may have closed it.
void FrmMain::createSymbolCommand()
{
    if (!ActiveDocFrm())
        return;
    const std::optional<QString> name = Dialog::askName(
        m_ws, Dialog::kAddSymbol, QStringLiteral("Symbols") + QString::number(m_ws.layers().ShapeCount() + 1), this);
    if (!name)
        return;
    QCoreApplication::processEvents();
    if (frmDocument* doc = commandTarget("SaveAsFigure"))
        doc->SaveAsFigure(*name);
}

void FrmMain::deleteCommand()
{
    if (frmDocument* doc = commandTarget("DeleteIng"))
        doc->DeleteIng();
}

void FrmMain::deselectCommand()
{
    if (frmDocument* doc = commandTarget("ClearSeled"))
        doc->ClearSeled(true);
}

// Everything usable on the layers panel's current layer; the layer's own
// hidden and locked states go to its items on the way.
void FrmMain::selectAllCommand()
{
    const FrmLayer& panel = m_ws.layers();
    const int index = panel.SelLayerIndex();
    if (frmDocument* doc = commandTarget("SeledLayer", panel.SelLayerID()))
        doc->SeledLayer(panel.SelLayerID(), panel.isHideLayer(index), panel.isLockLayer(index), true);
}

// "&Group" passes 1, "&Ungroup" 0.
void FrmMain::groupCommand(bool group)
{
    if (frmDocument* doc = commandTarget("UnionRegions", group ? 1 : 0))
        doc->UnionRegions(group);
}

void FrmMain::dispNodeCommand()
{
    const bool on = m_menus->dispNode->isChecked();
    if (frmDocument* doc = commandTarget("DispNode", on ? 1 : 0)) {
        doc->setDispNode(on);
        doc->RefreshAndDraw();
    }
}

// Outline view applies to the active document only; a new document starts
// in normal view whatever the tick says.
void FrmMain::profileCommand()
{
    const bool on = m_menus->profile->isChecked();
    if (frmDocument* doc = commandTarget("ScreenProfile", on ? 1 : 0))
        doc->setScreenProfile(on);
}

void FrmMain::smoothCommand()
{
    const bool on = m_menus->smooth->isChecked();
    if (frmDocument* doc = commandTarget("ScreenSmooth", on ? 1 : 0))
        doc->setScreenSmooth(on);
}

void FrmMain::backgroundColorCommand()
{
    frmDocument* doc = commandTarget("BackgroundColor");
    if (!doc)
        return;
    if (const std::optional<Argb> chosen = PickSystemColour(m_ws.dialogs(), this, doc->BackgroundColor()))
        doc->setBackgroundColor(rgbFromArgb(*chosen));
}

void FrmMain::openHelpPage(const QString& page)
{
    openInBrowser(QUrl(kProjectSite + page));
}

void FrmMain::openInBrowser(const QUrl& url)
{
    if (m_ws.dialogs().openUrl(url))
        return;
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
    QString text = QStringLiteral("No web browser could be started to show the help page.\n\n"
                                  "Open this address in a browser:\n%1").arg(address);
    const QString offline = offlineHelpFile();
    if (!offline.isEmpty() && offline != address)
        text += QStringLiteral("\n\nThe help that comes with Quillcraft is at:\n%1").arg(offline);
    m_ws.dialogs().say(text, MsgIcon::Warning, MsgButtons::Ok, this);
}

void FrmMain::openOfflineHelp()
{
    const QString file = offlineHelpFile();
    if (file.isEmpty()) {
        m_ws.dialogs().say(QStringLiteral("The help page could not be written to the folder %1.")
                               .arg(QDir::toNativeSeparators(m_ws.folders().root() + kHelpFolder)),
                           MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }
    openInBrowser(QUrl::fromLocalFile(file));
}

// Written again whenever it differs from the page this program carries, so
// an update of the program updates its help.
QString FrmMain::offlineHelpFile()
{
    QFile page(kHelpResource);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = page.readAll();
    const QString folder = m_ws.folders().root() + kHelpFolder;
    const QString path = folder + kHelpFileName;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text)
        return path;
    existing.close();
    QSaveFile out(path);
    if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) || out.write(text) != text.size()
        || !out.commit())
        return {};
    return path;
}
