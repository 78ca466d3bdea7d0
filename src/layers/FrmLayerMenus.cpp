// The canvas's right-click menu, the add / delete / rename buttons and the
// tabs.
#include "layers/FrmLayer.h"

#include "controls/ToolbarImg.h"
#include "controls/UserTabstrip.h"
#include "document/frmDocument.h"
#include "layers/Dialog.h"
#include "layers/LayersHost.h"
#include "platform/Outline.h"

#include <QFontMetrics>
#include <QMenu>
#include <QScrollBar>

namespace {

// A region is under the pointer when its filled area or its outline stroked
// 5 px wide holds the point.
constexpr double kHitPen = 5;
// Menu captions longer than this many pixels are shortened for display.
constexpr int kEntryWidth = 300;

} // namespace

void FrmLayer::buildRightMenu()
{
    m_rightMenu = new QMenu(this);
    m_convertAction = m_rightMenu->addAction(QStringLiteral("Convert to straight line"));
    connect(m_convertAction, &QAction::triggered, this, [this] {
        if (frmDocument* doc = document())
            doc->ToStraightLine();
    });
    QMenu* align = m_rightMenu->addMenu(QStringLiteral("Align line..."));
    m_visibleAction = align->addAction(QStringLiteral("Visible..."));
    m_visibleAction->setCheckable(true);
    connect(m_visibleAction, &QAction::triggered, this, [this](bool on) {
        if (frmDocument* doc = document()) {
            doc->setAlignVisible(on);
            doc->AlignLinesRefresh();
        }
    });
    m_removeGuideAction = align->addAction(QStringLiteral("Remove..."));
    connect(m_removeGuideAction, &QAction::triggered, this, [this] {
        if (frmDocument* doc = document())
            doc->AlignLinesKill();
    });
    QAction* horizontal = align->addAction(QStringLiteral("Define horizontal line"));
    connect(horizontal, &QAction::triggered, this, [this] {
        if (frmDocument* doc = document())
            doc->AlignLinesSet(false);
    });
    QAction* vertical = align->addAction(QStringLiteral("Define vertical line"));
    connect(vertical, &QAction::triggered, this, [this] {
        if (frmDocument* doc = document())
            doc->AlignLinesSet(true);
    });
    connect(align, &QMenu::aboutToShow, this, [this] {
        frmDocument* doc = document();
        m_removeGuideAction->setEnabled(doc && doc->AlignLineSelect() != -1);
    });
    m_entrySeparator = m_rightMenu->addSeparator();
    for (int i = 0; i < kLayerEntries; ++i) {
        QAction* entry = m_rightMenu->addAction(QString());
        connect(entry, &QAction::triggered, this, [this, entry] { layerEntryChosen(entry); });
        m_layerEntries.push_back(entry);
    }
    VisbileRightMenus();
}

bool FrmLayer::alignVisibleMark() const
{
    return m_visibleAction->isChecked();
}

void FrmLayer::VisbileRightMenus()
{
    for (QAction* entry : m_layerEntries) {
        entry->setVisible(false);
        entry->setData(QVariant());
    }
    m_entrySeparator->setVisible(false);
}

bool FrmLayer::showLayerEntry(qint32 layerId)
{
    if (!indexOfId(layerId))
        return false;
    for (QAction* entry : m_layerEntries) {
        if (entry->isVisible())
            continue;
        const QString name = LayerNames(layerId);
        // The caption as chosen is kept whole; the text shown is shortened
        // and '&' doubled so that it is not taken for a mnemonic.
        entry->setData(name);
        const QFontMetrics metrics(m_rightMenu->font());
        entry->setText(metrics.elidedText(name, Qt::ElideRight, kEntryWidth).replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setVisible(true);
        m_entrySeparator->setVisible(true);
        return true;
    }
    return false;
}

void FrmLayer::prepareRightMenu(const frmDocument& doc, QPointF point)
{
    VisbileRightMenus();
    // The document's hit test at the press found the segment, if any.
    m_convertAction->setEnabled(doc.pickedPath >= 0);
    std::vector<qint32> listed;
    const int n = std::min<int>(doc.regionCount, int(doc.regions.size()));
    for (int i = n - 1; i >= 0; --i) {
        const RegionRecord& r = doc.regions[size_t(i)];
        if (r.deleted || r.hidden)
            continue;
        if (!pointInFill(r.outline, point) && !pointOnStroke(r.outline, point, kHitPen))
            continue;
        if (std::find(listed.begin(), listed.end(), r.layerId) != listed.end())
            continue;
        listed.push_back(r.layerId);
        showLayerEntry(r.layerId);
    }
}

void FrmLayer::layerEntryChosen(QAction* entry)
{
    const QString caption = entry->data().toString();
    for (int i = 0; validIndex(i); ++i) {
        if (m_layers[size_t(i)].name.compare(caption, Qt::CaseInsensitive) == 0) {
            m_selLayerIndex = i;
            storeInDocument();
            break;
        }
    }
    m_list->update();
}

// Buttons act on the press: 0 add, 1 delete, 2 rename.
void FrmLayer::stripPressed()
{
    // The colours panel's standard-colour drop-down closes here once it exists.
    switch (m_strip->PressID()) {
    case 0:
        AddLayer();
        break;
    case 1:
        RemoveLayer();
        break;
    case 2:
        renameLayer();
        break;
    default:
        break;
    }
}

void FrmLayer::renameLayer()
{
    if (!validIndex(m_selLayerIndex))
        return;
    const std::optional<QString> name =
        Dialog::askName(m_host, Dialog::kRenameLayer, m_layers[size_t(m_selLayerIndex)].name, this);
    if (!name || !validIndex(m_selLayerIndex))
        return;
    m_layers[size_t(m_selLayerIndex)].name = *name;
    Refreshs();
    // The document's copy takes the new name now: otherwise activating
    // another document and coming back would bring the old name back.
    storeInDocument();
}

void FrmLayer::tabChosen()
{
    const bool symbols = m_tabs->SelectedTab() == 1;
    m_symbolArea->setVisible(symbols);
    m_frame->setVisible(!symbols);
    m_strip->setVisible(!symbols);
    if (symbols)
        m_scroll->setVisible(false);
    else
        updateScroll();
    update();
}
