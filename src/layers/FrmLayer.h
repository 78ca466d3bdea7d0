#pragma once
// The layers panel: a floating tool window ("Layers") that holds the layer
// list of the active document, draws it, lets the user add, remove, rename,
// reorder, hide, lock and link layers, and owns the canvas's right-click
// menu. A second tab hosts the symbol browser.
//
// Index 0 of the list is the bottom layer: drawn first, shown in the bottom
// row. Row i of n lies at y = (n - 1 - i) * 20 in list pixels. Items belong
// to a layer only through its id, so ids stay unique within the list and
// below 32768 (the link list and the layer selection carry them as 16-bit
// values); every lookup by id takes the first match.
//
// The members named like the document's own operations are the ones the
// rest of the program calls; the panel in turn calls the active document
// (LayersHost::activeDocument()) and does nothing on it while none is active.

#include "model/LayerTable.h"
#include "model/records.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPainter;
class QScrollBar;
class ToolbarImg;
class UserTabstrip;
class UserShape;
class LayersHost;
class frmDocument;

class FrmLayer;

// The drawing surface of the list; the panel does its painting and handles
// its mouse events.
class LayerList : public QWidget {
public:
    explicit LayerList(FrmLayer& panel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FrmLayer& m_panel;
};

class FrmLayer : public QWidget, public LayerTable {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 20;
    // The link id list holds ids 0..50.
    static constexpr int kMaxLinks = 51;
    // Ids travel as 16-bit signed values in some calls.
    static constexpr qint32 kIdLimit = 32768;
    // Entries of the canvas menu that make a layer current.
    static constexpr int kLayerEntries = 20;
    // Which part of a row a press touched.
    enum PressPart { kRowPart = 0, kEyePart = 1, kLockPart = 2, kLinkPart = 3 };

    // The panel is owned by `owner` (the main window) when given, else by
    // whoever holds it (the workspace). Reads its settings here.
    explicit FrmLayer(LayersHost& host, QWidget* owner = nullptr);
    // Writes its settings, as a close does.
    ~FrmLayer() override;

    // ---- the layer list                              (layers/FrmLayerModel.cpp)
    qint32 LayerCount() const override { return m_layerCount; }
    // Only stores the number (callers set it before LoadLayers).
    void setLayerCount(qint32 count) override { m_layerCount = count; }
    qint32 SelLayerIndex() const override { return m_selLayerIndex; }
    // Only stores the index.
    void setSelLayerIndex(qint32 index) override { m_selLayerIndex = index; }
    // 0 while the current index names no layer.
    qint32 SelLayerID() const override { return GetLayerID(m_selLayerIndex); }
    // Readings at an index outside the list give 0, false or an empty name.
    qint32 GetLayerID(int index) const override;
    QString LayerName(int index) const override;
    QString LayerNames(qint32 id) const;
    bool isHideLayer(int index) const override;
    bool isLockLayer(int index) const override;
    bool isLinkLayerCheck(int index) const override;
    bool LayerSelect(int index) const override;
    bool isLinkLayer() const { return isLinkLayerCheck(m_selLayerIndex); }
    qint32 LayerNoCount() const { return m_layerNoCount; }
    void setLayerNoCount(qint32 counter) { m_layerNoCount = counter; }
    // Symbol files in the "Shapes" folder.
    int ShapeCount() const;
    // Index of the first layer with that id.
    std::optional<int> indexOfId(qint32 id) const override;

    void reSet() override;
    // Writes one loaded record; callers set LayerCount first and load index
    // 0, 1, 2, ... in order. A selected record becomes current.
    void LoadLayers(const QString& name, bool selected, bool hidden, bool locked, bool linked,
                    qint32 layerId, int index) override;
    // Settles the list after loading or renaming: count, current index and
    // id counter made consistent, rows laid out, list repainted.
    void Refreshs() override;
    // Inserts "Layer n" directly above the current layer and makes it current.
    void NewLayer();
    void AddLayer();
    // Asks, then removes the current layer and the document's items on it.
    void RemoveLayer();
    // Removes the current row (nothing with fewer than two layers); the
    // layer under it becomes current.
    void DeleteLayer(bool noRefresh);
    void SelLayerIDs(qint32 id);
    // Ids of all linked layers in index order (at most kMaxLinks); `ids` is
    // sized kMaxLinks. Returns how many were written.
    int SetLayerLinks(std::vector<qint16>& ids) const;
    // Merges the link group into the layer `keptId`: the other linked
    // layers are removed from the list. The caller re-labels the items.
    void DeleteLayerLinks(qint32 keptId);
    // The button strip for whether a document is open: add and rename on,
    // delete only with more than one layer (it removes nothing from the last);
    // with no document every button is off.
    void EnableButtons(bool documentOpen);

    // ---- painting                                    (layers/FrmLayerPaint.cpp)
    // Draws the list: rows, separators, pictures and names; with `dragMark`
    // the dashed rectangle that follows the pointer during a drag.
    void Paint(QPainter& target, int listWidth, int rowHeight, bool dragMark) const;

    // ---- canvas right-click menu                     (layers/FrmLayerMenus.cpp)
    QMenu* rightMenu() const { return m_rightMenu; }
    // Hides the 20 layer entries and the separator above them.
    void VisbileRightMenus();
    // Shows the next free layer entry captioned with that layer's name;
    // false when all 20 are in use or the id names no layer.
    bool showLayerEntry(qint32 layerId);
    // What the canvas does before popping the menu up at `point` (view
    // coordinates): entries hidden, "Convert to straight line" enabled when
    // the document's hit test at the press found a segment (pickedPath),
    // and one entry per layer of the regions under the point, top region first.
    void prepareRightMenu(const frmDocument& doc, QPointF point);
    QAction* convertAction() const { return m_convertAction; }
    QAction* visibleAction() const { return m_visibleAction; }
    QAction* removeGuideAction() const { return m_removeGuideAction; }
    QAction* layerEntry(int i) const { return m_layerEntries.at(size_t(i)); }

    // ---- symbol browser                              (layers/FrmLayerSymbols.cpp)
    // The menu a right-button release over a symbol pops up.
    QMenu* symbolMenu() const { return m_symbolMenu; }
    QAction* useShapeAction() const { return m_useShape; }
    QAction* deleteShapeAction() const { return m_deleteShape; }
    // Inserts the current symbol into the active document.
    void useShape();
    // Asks, then deletes the current symbol's file; the browser is listed
    // again whatever the answer.
    void deleteShape();
    // The "Visible..." mark, taken by new documents as their AlignVisible.
    bool alignVisibleMark() const;

    // ---- the window                                  (layers/FrmLayerWindow.cpp)
    LayerList* listWidget() const { return m_list; }
    QWidget* listFrame() const { return m_frame; }
    QScrollBar* scrollBar() const { return m_scroll; }
    ToolbarImg* buttonStrip() const { return m_strip; }
    UserTabstrip* tabStrip() const { return m_tabs; }
    // Where the symbol browser goes: exactly the list's frame.
    QWidget* symbolArea() const { return m_symbolArea; }
    UserShape* symbolBrowser() const { return m_shapes; }
    // Writes position, size and the "Visible..." mark.
    void Form_Unload();

    // Size limits in pixels (15 twips to the pixel).
    static constexpr int kMinWidth = 216, kMaxWidth = 231;   // 3240..3465 twips
    static constexpr int kMinHeight = 167, kMaxHeight = 533; // 2500..8000 twips

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class LayerList;

    // model
    bool validIndex(int index) const;
    const LayerRecord* at(int index) const;
    void layoutRows();
    void setListHeight(int height);
    qint32 nextLayerId() const;
    void swapLayers(int a, int b);
    void enableStrip();

    // mouse
    void listPressed(QMouseEvent* event);
    void listMoved(QMouseEvent* event);
    void listReleased(QMouseEvent* event);
    void hitPress(QPointF point, Qt::KeyboardModifiers modifiers);
    void afterPress();
    std::optional<int> dropTarget(QPointF point) const;
    void reorderTo(int target, bool sink);

    // menus and buttons
    void buildRightMenu();
    void layerEntryChosen(QAction* entry);
    void stripPressed();
    void renameLayer();
    void tabChosen();
    void buildSymbolBrowser();
    void symbolReleased(Qt::MouseButton button, QPoint pos);

    // window
    void Form_Load();
    void arrange();
    void updateScroll();
    void placeList();
    void loadPictures();
    QRect gripRect() const;
    frmDocument* document() const;
    void storeInDocument();

    LayersHost& m_host;
    std::vector<LayerRecord> m_layers;
    qint32 m_layerCount = 0;
    qint32 m_selLayerIndex = 0;
    qint32 m_layerNoCount = 0;

    // press and drag state
    int m_pressPart = kRowPart;
    bool m_pressHitRow = false;             // the last press hit a row
    bool m_everHit = false;                 // some press ever hit a row
    std::optional<QPointF> m_pressPoint;    // nothing after a box toggled
    QPointF m_lastPoint;
    bool m_moved = false;                   // pointer moved since the press
    bool m_buttonDown = false;

    QImage m_layerPicture, m_eyePicture, m_lockPicture, m_linkPicture;

    UserTabstrip* m_tabs = nullptr;
    QWidget* m_frame = nullptr;
    LayerList* m_list = nullptr;
    QScrollBar* m_scroll = nullptr;
    ToolbarImg* m_strip = nullptr;
    QWidget* m_symbolArea = nullptr;
    UserShape* m_shapes = nullptr;
    QMenu* m_symbolMenu = nullptr;
    QAction* m_useShape = nullptr;
    QAction* m_deleteShape = nullptr;

    QMenu* m_rightMenu = nullptr;
    QAction* m_convertAction = nullptr;
    QAction* m_visibleAction = nullptr;
    QAction* m_removeGuideAction = nullptr;
    QAction* m_entrySeparator = nullptr;
    std::vector<QAction*> m_layerEntries;
};
