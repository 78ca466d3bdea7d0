#pragma once
// One open document: the window that owns a drawing. The window object is
// also the document: it is built on the document's model (the items, the
// selection, the page and the view: DocumentModel), keeps the per-document
// settings, and offers the operations the tools and commands call. It sees
// the program around it only through its DocumentHost. Its member functions
// are defined in src/document/, one file per concern; the sections below
// follow those files.
//
// All geometry is in view coordinates: pixels of the drawing surface at the
// current zoom, before the scroll offset is added.

#include "document/DocumentHost.h"
#include "files/ExportOptions.h"
#include "model/DocRoutines.h"
#include "model/DocumentModel.h"
#include "model/records.h"
#include "tools/ClsText.h"
#include "tools/ClsTrans.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class Canvas;
class ClsFountainPen;
class ClsPencil;
class ClsStore;
class ClsUnRedo;
class QKeyEvent;
class QMouseEvent;
class QPainter;

class frmDocument : public QWidget, public DocumentModel {
    Q_OBJECT
public:
    explicit frmDocument(DocumentHost& host, QWidget* parent = nullptr);
    ~frmDocument() override;

    // The program around this document.
    DocumentHost& host() const { return m_host; }

    // ---- model and shared routines                  (document/model.cpp)
    // Puts a record into the next free slot; nothing when the array is full.
    std::optional<int> addPath(const PathRecord& path);
    std::optional<int> addRegion(const RegionRecord& region);
    // Appends to the selection lists (marking the item selected); false, with
    // nothing changed, for an index out of range or a full list.
    bool appendSeledPath(int pathIndex);
    bool appendSeledRegion(int regionIndex);

    // Appends a path to a region's edges and marks it an edge; unless
    // `noAdd`, its curve joins the outline's current figure.
    void AppendEdge(RegionRecord& region, int pathIndex, bool noAdd = false);
    // Builds the region's outline from the candidates (see planEdgeChains);
    // segments joining end to end are reversed in place. The candidates left
    // out remain in the list. Returns whether the last chain is closed, with
    // its first start and last end point.
    bool ChainEdges(std::vector<int>& candidates, RegionRecord& region, PointF& first, PointF& last);
    // Makes a region from the selected paths, closing an open chain with an
    // invisible straight segment. Refused, with a message and the document
    // unchanged, when a slot beyond the capacity would be needed.
    void CreateRegion();
    // Snap points at the ends of every live, visible path but the border
    // paths of text regions (those only mark a text's corner).
    void RebuildSnapPoints();
    // One flag per path slot: the path is a text region's border path.
    std::vector<bool> textBorderPaths() const;
    void DeleteRegionSlot(int index);
    void DeletePathSlot(int index);
    void SetPathAlpha(int index, quint8 alpha);
    // The region index when the path is one of its edges, otherwise -1.
    int PathWithinRegion(int pathIndex, int regionIndex) const;
    // Colour, dash style and width of a new segment from the tool palette
    // and the options bar; the pen is `width` + `extraWidth` wide.
    void BuildSegmentPen(PathRecord& path, float extraWidth) const;

    // ---- properties and page set-up                 (document/properties.cpp)
    qint16 DocID() const { return docId; }
    void setDocID(qint16 id) { docId = id; }
    QString Tag() const { return m_tag; }       // file the document came from
    void setTag(const QString& path) { m_tag = path; }
    void setMeWidth(qint32 pixels);
    void setMeHeight(qint32 pixels);
    void setScreenSmooth(bool on);
    void setScreenProfile(bool on);
    void setDispNode(bool on);
    bool AlignVisible() const { return alignVisible; }
    void setAlignVisible(bool on);
    qint16 AlignLineSelect() const { return m_alignLineSelect; }
    SysRgb WorkRegionColor() const;
    void setWorkRegionColor(SysRgb rgb);
    SysRgb BackgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(SysRgb rgb);
    qint32 SeledPaths() const { return seledPathCount; }
    qint32 SeledRegions() const { return seledRegionCount; }
    qint32 GetSeledPathsCount() const { return seledPathCount; }
    qint32 GetSeledRegionsCount() const { return seledRegionCount; }
    // False for an index that names no slot in use.
    bool isHideRegion(int index) const;
    bool isHidePath(int index) const;
    bool isDeleteRegion(int index) const;
    bool isDeletePath(int index) const;
    bool GetHideBorder() const;
    bool isImageRegion() const;
    bool isTextRegion() const;
    // Centres a page of the given size in the surface and resets the view.
    void SettingPlane(qint32 width, qint32 height);
    Argb workRegionArgb() const { return m_workRegionColor; }

    // ---- zoom matrices                              (document/zoomMatrices.cpp)
    // A scale about the origin by 10^(percent / 100).
    void ScaleMatrix(float percent, QTransform& matrix) const;
    // Takes the current geometry to zoom level 0 with the page centred in
    // the surface; the view state is left as it is.
    void SetFitTrans(QTransform& matrix) const;

    // ---- rendering                                  (document/render.cpp, renderItems.cpp)
    void RefreshAndDraw(bool newBuffer = false, bool noScreenUpdate = false,
                        bool noHistory = false, bool transformFlag = false);
    // The drawing surface's size in pixels.
    QSize surfaceSize() const;

    // The drawing surface: a child widget filling the window. Its picture is
    // what the window shows; feedback is drawn into it over a copy of the
    // back buffer.
    Canvas* surface() const { return m_canvas; }
    // The off-screen picture every full redraw paints into (32-bit,
    // premultiplied), of the surface's size.
    const QImage& backBuffer() const { return m_backBuffer; }
    // Copies the back buffer unchanged to the surface at (0, 0).
    void BlitBackBuffer();
    // Draws every item into `g` by layer and slot, rebuilding dirty outlines
    // and brushes, with node marks and selection frames.
    void DrawItems(QPainter& g);
    // The redraw after undo or redo: the history restores the arrays first,
    // then calls this. The page keeps a black frame until the next full redraw.
    void RedrawAfterHistory();
    // Schedules a repaint of the surface from its picture.
    void showSurface();
    // Surface := work colour, the back buffer, and the guides when shown.
    // Nothing is shown; feedback is drawn over it next.
    void paintFeedbackBase();
    // One frame of mouse-move feedback: the base above, then `feedback` draws
    // on the surface in view coordinates (translated by viewOffset), then the
    // surface is shown. Items are never re-rendered.
    void drawFeedbackFrame(const std::function<void(QPainter&)>& feedback);
    // For the transform controller: the selected regions' outlines in
    // selection order (text: its bounds rectangle, image: imageRect), each
    // linear gradient followed by its gradient line, end to start.
    std::vector<QPainterPath> CollectTransformOutlines() const;
    // Bounds (x, y, width, height) of all selection frames of the last full redraw.
    RectF selectionBounds;
    // Pointer state the feedback reads; set by the pointer handlers. Points
    // are in view coordinates (surface position minus viewOffset).
    PointF pressPoint;
    PointF pointerPoint;
    AlignLine guideDrag;                        // the dragged guide as it was at the press

    // ---- zoom and window size                       (document/zoom.cpp)
    void ZoomIn();
    void ZoomOut();
    void ZoomFit(bool save = false);
    // Scales all geometry by zoomStep about the last press point, or with
    // the page centred; with `save` it stops before guides and redraw.
    void ApplyZoom(bool save, bool centre);
    // The status bar's zoom text, zoomFactor x 100 and "%".
    QString zoomText() const { return m_zoomText; }
    // The surface was resized: re-centre the page (keeping the scale) and redraw.
    void surfaceResized();

    // ---- guide lines and rubber band                (document/guides.cpp)
    void AlignLinesSet(bool vertical);
    void AlignLinesKill();
    void AlignLinesRefresh();
    void AlignLinesModify(int index);
    void AlignLinesDraw();
    // Index of the first guide within 2.5 px of pointerPoint (a 5-pixel pen), or -1.
    int GuideHitTest() const;
    // AlignLineSelect := the guide under the pointer (-1 when guides are hidden).
    void selectGuideUnderPointer();
    // The rectangle from pressPoint to pointerPoint with the black pen, on a
    // feedback frame's painter (view coordinates).
    void DrawRubberBand(QPainter& surface) const;

    // ---- layers                                     (document/layers.cpp)
    // The document's file and layer-set object, made on first use.
    ClsStore& store();
    // Unmarks every selected item and empties both selection lists; nothing
    // when nothing is selected. With `redraw` the document is redrawn.
    void ClearSeled(bool redraw = false);
    // Copies the host's layer list into this document's layer set.
    void InitionalLayerSet();
    // Empties the selection and gives every live item of the layer the
    // layer's hidden and locked states; with `select`, then selects the
    // layer's items that are neither (paths of alpha 1 never). Redraws.
    void SeledLayer(qint32 layerId, bool hidden, bool locked, bool select = false);
    // Selects every live, visible, unlocked item whose layer is one of the
    // first `count` ids (paths of alpha 1 never). Redraws.
    void LinkLayers(const std::vector<qint16>& ids, int count);
    // Deletes the items of a layer the panel has removed: its regions with
    // all their edges, and its other paths. Redraws.
    void DeleteLayer(qint32 layerId);

    // ---- undo and redo                              (document/history.cpp)
    // Records an undo step; every ordinary redraw after an edit calls it.
    void SaveUndo();
    // Scales the geometry stored in the history as a zoom scaled the document.
    void ScaleUndo(const QTransform& matrix);

    // The document's history, made on first use with depth 10 and the
    // "Temps" folder for picture versions; SettingPlane sets depth 100.
    ClsUnRedo& history();
    // Steps back to, or forward to, the neighbouring recorded state and
    // rebuilds the document from it. (The Bezier pen's unfinished drawing
    // takes these first, once the pen exists.)
    void SetUndo();
    void setRedo();
    bool GetUndo() const;
    bool GetRedo() const;
    void UndoInx();
    void RedoInx();
    // Layers panel, items and selection from history entry Pointer, then
    // the redraw after undo or redo; the document is marked changed.
    void RestoreFromHistory();
    // Marks the document as having unsaved changes: "*" at the end of its
    // caption, which its document window shows and which Save and closing
    // ask about. Every recorded history step calls it.
    void markModified();
    bool isModified() const;
    // Grows with every change markModified is told of, also while the "*"
    // is already shown: whoever keeps a copy of the document (the recovery
    // files) compares it with the value its copy was made at.
    quint64 changeCount() const { return m_changeCount; }
    // The working file of an image region's picture (the "Temps" folder,
    // document number, "_", picture number, ".png"): the file every picture
    // writer writes, whatever version `imageFile` names. Empty when the
    // index names no region with a picture name.
    QString pictureWorkingFile(int regionIndex) const;

    // ---- image regions and image tools             (document/images.cpp)
    // The region's picture as `imageFile` holds it (Format_ARGB32); null,
    // with the cause in `why`, when it cannot be read.
    QImage readRegionPicture(int regionIndex, QString* why) const;
    // Writes the picture to the region's working file (only ever replacing
    // it with a complete file), names it in `imageFile`, sets `imageSaved`
    // and rebuilds the brush. On failure the region is untouched and `why`
    // names the file and the cause.
    bool writeWorkingPicture(int regionIndex, const QImage& picture, QString* why);
    // The selected image regions, ascending.
    std::vector<int> selectedImageRegions() const;
    // Filter `filterId` (0-4, 6-13) on each selected picture's own pixels;
    // one undo step. False when nothing changed.
    bool ColorAdjust(int filterId, bool filterFlag = false);
    bool ColorAdjustOver(int filterId, int unused, bool filterFlag);
    // Scales the alpha of the selected pictures and of the selected
    // regions' fills and borders to `percent` (0..100); one undo step.
    bool OpacityAdjust(int percent);
    // Asks the percentage, then OpacityAdjust.
    bool askOpacity();
    // Converts the selected regions of the current layer (of all linked
    // layers when it is linked) into one image region of the page plus one
    // pixel on every side, in the slot of the first of them; the link group
    // becomes that one layer. The picture is made and written first: when
    // that fails, with a message, nothing changes.
    bool VectorToImageRegion(bool noRedraw = false);
    // The image brushes' settings: radius in canvas pixels at zoom level 0,
    // exposure 0..255.
    qint16 BrushSize() const { return m_brushSize; }
    void setBrushSize(qint16 radius);
    qint16 BrushExposure() const { return m_brushExposure; }
    void setBrushExposure(qint16 exposure);
    // The brush circle's radius on the canvas: BrushSize times zoomFactor.
    double brushCircleRadius() const;
    // The working pixel buffer: the own pixels of the target picture (the
    // last selected image region), its index and its placement.
    struct ImageBuffer {
        QImage pixels;
        qint32 target = -1;
        RectF box;
    };
    const ImageBuffer& imageBuffer() const { return m_imageBuffer; }
    bool RenderSelectionToBuffer(bool includeVectors);
    enum class ImageCommit { Save, Show };
    // Save: the buffer becomes the target's picture file (a message naming
    // the file and the cause when it cannot, the picture kept). Show: the
    // target shows the buffer, nothing written, no undo step.
    bool CommitImageBuffer(int regionIndex, ImageCommit mode);
    void clearImageBuffer();

    // ---- canvas interaction                         (document/interaction.cpp,
    //                                                  interactionSelection.cpp, interactionTools.cpp)
    // The state the pointer and key handlers share. Points are pressPoint and
    // pointerPoint above; guideDrag is the guide taken at a press; the
    // picked items, the node hit and the press state are the model's
    // editing values.
    qint32 previousTool = 0;                    // the code before the last setTool
    bool screenDrag = false;                    // pan mode over the current tool
    qint16 pressShift = 0;                      // Shift held at the last press or move
    bool nudging = false;                       // an arrow-key nudge is being handled
    qint32 cloneTarget = -1;                    // region whose edge the clone drag last found
    // Changes the tool: ends pan mode or the tool being left, applies the
    // cursor, clears the selection for tools that do not act on it.
    void setTool(int code);
    // Re-applies the cursor of the current tool (pan mode: its own cursor).
    void RefreshMouseIcon();
    // The region under q (view coordinates) on the current layer, or -1;
    // also sets pickedPath, pickedRegion, pickedEdge and nodeHit and the
    // cursor for segments and end points.
    int HitTest(PointF q);
    // The handlers of the surface's pointer signals, positions in surface pixels.
    void surfacePressed(QMouseEvent* event);
    void surfaceMoved(QMouseEvent* event);
    void surfaceReleased(QMouseEvent* event);
    // The status bar's position text for a surface position: "x, y".
    static QString positionText(QPoint surfacePos);
protected:
    // Arrow keys nudge the selection by one pixel; keys without modifier
    // also go to the tool palette's hot keys.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
public:

signals:
    // The zoom text changed (for the status bar).
    void zoomChanged(const QString& text);
    // The selection, the history or the layers may have changed: whoever
    // enables commands on the document looks again. Raised by every full
    // redraw, the redraw after undo or redo and every change of selection.
    void commandStateChanged();

public:
    // ---- transform controller                       (document/transformFrame.cpp, transform.cpp)
    // The Transfer tool's controller, made on first use. Its frame is built
    // by every full redraw while the tool is on; after undo, redo or a change
    // of selection other than its own commit the frame starts with its
    // centre in the middle again.
    ClsTrans& transController();

    // ---- shape creation                             (document/shapes.cpp)
    // The rectangle and ellipse tools (codes 4 and 5), driven by the canvas
    // while the left button is held: shapeTrackPress once the press is
    // accepted (it puts pointerPoint on pressPoint, so a plain click makes
    // the click's shape), shapeTrackMove on every move with the button held
    // (the preview, drawn as a feedback frame), shapeTrackRelease at the
    // release (the commit). Shift is the state at that move or release.
    // They read pressPoint and pointerPoint; for any other tool code they
    // do nothing.
    void shapeTrackPress();
    void shapeTrackMove(bool shift);
    void shapeTrackRelease(bool shift);
    // The segments the current tool would make from pressPoint to
    // pointerPoint (none for other tools), points that shrank included.
    std::vector<BezierPoints> shapeSegments(bool shift) const;
    // Corner size of new rectangles, in pixels; 0 or less: square corners.
    void SetRoundValue(qint32 value);

    // ---- node editing                               (document/nodeEdit.cpp)
    // With the selection tool a press on a segment's stroke lists the
    // picked segment for a bend (SelectSegmentForEdit), a press on a node
    // lists every segment of the current layer ending at the node nearest
    // (x, y) (SelectNodeAt), each path once; the entries keep the points as
    // they were. TrackDrag, with the button held, previews the edit (for the
    // rectangle and ellipse tools: their shape); after the release it
    // commits it: the segments are rewritten, a collapsed one deleted, and
    // the regions using them rebuilt. ToStraightLine makes pickedPath
    // straight. Callers rebuild the snap points and redraw.
    void SelectSegmentForEdit(float x, float y);
    void SelectNodeAt(float x, float y);
    void TrackDrag();
    void ToStraightLine();
    // The edit list: the selected-path entries as the last preview or
    // commit placed them.
    std::vector<SeledPathEntry> nodeEditEntries;

    // ---- path cutting                               (document/pathCut.cpp)
    // The Riper's release at (x, y): over a node (nodeHit) the node is
    // removed, over a segment it is cut at the foot of (x, y). Either ends
    // with the snap points rebuilt and a redraw with a history step; then
    // SeledPaths is 0 and pickedPath -1.
    void PathRipper(float x, float y);
    // Cuts path b at p (on its curve) into b and a new path after the last
    // slot; false when no cut point is found or the document is full (then
    // with the document-full message), the document unchanged.
    bool SplitPathAt(int b, PointF p);
    // The new half follows b in the edges of every live region using b.
    void InsertCutEdge(int b, int cutHalf);

    // ---- selection editing                          (document/selectionEdit*.cpp)
    // Selects the regions of the current layer lying wholly inside the
    // rectangle spanned by pressPoint and pointerPoint, with their groups.
    // Earlier selections stay; nothing is redrawn.
    void SeledRectPath();
    // Deletes the selected paths, and the selected regions with their edges.
    void DeleteIng();
    // Group (true): every selected region lists all the others as members.
    // Ungroup (false): the selected regions leave their groups.
    void UnionRegions(bool group = true);
    // Stacking within the current layer: 0 to top, 1 to bottom, 2 back one,
    // 3 forward one.
    void SetPostion(int code);
    // Alignment of the selected regions: 0 bottom, 1 top, 2 left, 3 right,
    // 4 centres on one vertical line, 5 centres on one horizontal line.
    void SnapRegions(int code);
    // 0 mirror top to bottom, 1 mirror left to right, 2 quarter turn
    // clockwise on screen, 3 quarter turn counter-clockwise.
    void setPathFlips(int code);
    // Line width (pixels), dash style and colour of the selected regions'
    // borders; image regions are left alone, and style and colour leave the
    // invisible closing segments as they are. The colour is not redrawn.
    void SetPathWidth(float width);
    void SetPathStyle(qint32 style);
    void SetPathColor(quint8 a, quint8 r, quint8 g, quint8 b);
    // Marks the borders of the selected non-image regions as hidden in
    // pictures made from the drawing (the screen still draws them).
    void SetVisibleRegionBorder(bool hide);

    // ---- fills                                      (document/fill.cpp)
    // The flood fill at `point` (view coordinates) in the current tool mode
    // (10 solid, 15 radial, 16 linear; any other mode does nothing): the
    // topmost region of the current layer whose filled outline holds the
    // point takes the palette's back colour as fillColor and front colour as
    // fillColor2, the gradient from pressPoint to `point`, and the mode as
    // its kind (a text keeps its kind and takes the matching fillType); then
    // one full redraw with one history step. Over empty canvas or an image
    // the feedback is redrawn away and nothing is recorded.
    void FloodFillAt(PointF point);
    // The selected regions other than images: with slot 1 (the back colour
    // active) fillColor := the back colour (a1, r1, g1, b1), otherwise
    // fillColor2 := the front colour (a2, r2, g2, b2); brushes rebuilt. Not
    // redrawn.
    void SetRegionColor(quint8 a1, quint8 r1, quint8 g1, quint8 b1, quint8 a2, quint8 r2, quint8 g2,
                        quint8 b2, qint32 slot);
    // The selected regions other than images lose the alpha of both fill
    // colours (red, green and blue stay for a later opaque use); all but text
    // become plain solid regions. Redrawn when anything changed.
    void SetToTransparent();

    // ---- region combination                         (document/combine.cpp)
    // Replaces the selected regions by their union (0), intersection (1) or
    // exclusion (2), combined in selection order: the first minus all the
    // others for exclusion. The result takes the last selected region's place
    // in the drawing order and looks like the first; its edges take the
    // current tool settings. Fewer than two usable regions, an image or text
    // region among them, or a failed combination leave the document as it was.
    void CombinRegion(qint32 nType);
    // Whether a selected region is an image or a text region (those cannot
    // be combined).
    bool IncludeImageOrText() const;

    // ---- document file                              (document/file.cpp)
    // Writes the document to the file (replacing it only once the new file
    // is complete). On failure tells the user "Cannot save <file>: <reason>"
    // and returns false; the old file is kept.
    bool StoreFile(const QString& fileName);
    // Reads the file into this document (made with the file's page size)
    // and, unless `NoRefresh`, redraws. A file that is not a valid document
    // shows "Invalid File", loads nothing and returns false.
    bool LoadFiles(const QString& fileName, bool NoRefresh = false);

    // ---- clipboard and picture import               (document/clipboard.cpp, import.cpp)
    // Copies the selected regions with their edges, fills, text and pictures
    // into the program's clipboard at zoom level 0, and puts a picture of
    // them, drawn whole at zoom level 0 on white with a 1-pixel margin, on
    // the system clipboard. With `cut` the selection is then deleted, as one
    // undo step. The document's records and history are left as they were;
    // with no region selected nothing happens.
    void Copy(bool cut = false);
    // Pastes the program's own clipboard content when the system clipboard
    // still holds this process's last Copy: new slots, selected, on the
    // current layer, grouped among themselves, the group's top-left at the
    // top-left of the view. Any other picture on the clipboard becomes one
    // image region. Nothing on a hidden or locked current layer; a picture
    // that cannot be read, or too few free slots, is said and leaves the
    // document as it was.
    void Paste();
    // Imports a picture file as an image region at the top-left of the view
    // (asking for the file when the name is empty). A file that cannot be
    // read is said ("Cannot import FILE: REASON") and changes nothing.
    // Returns whether a region was made.
    bool ImportImage(const QString& fileName = {});
    // Fills region slot `slot` as a borderless image region of width x
    // height pixels showing `picture`, at the current zoom, its top-left at
    // the top-left of the view; the picture is written to a new working
    // file in "Temps". The caller raises regionCount afterwards. False, with
    // `why`, the slot untouched and no file left when the picture cannot be
    // written or read back.
    bool MakeImageRegion(const QImage& picture, int slot, int width, int height, QString* why = nullptr);

    // ---- symbol library                             (document/symbols.cpp)
    // Saves the outlines of the selected regions as the symbol `name` in the
    // "Shapes" folder, measured from their own top-left corner at zoom level
    // 0, then tells the host the library changed. A name that cannot be a
    // file there is refused with a message saying why; an existing symbol is
    // replaced only when the user agrees; a failed write keeps the old file.
    bool SaveAsFigure(const QString& name);
    // Inserts the symbol file with its top-left on the page's top-left
    // corner, unfilled, in the current border colour and line width on the
    // current layer, and selects it: one undo step. A bad file is named in a
    // message and changes nothing.
    bool ReadFigure(const QString& file);

    // ---- Bezier pen                                 (document/pen.cpp)
    // The pen of the Polygon and Bezier tools, made anew each time one of
    // them is chosen after another tool; null before that.
    const ClsFountainPen* fountainPen() const { return m_pen.get(); }
    // The pen's segments become new paths (current layer, fromPen, the
    // tool settings' pen) and, chained, one region; a figure not closed
    // gets an invisible closing segment. Returns the number of segments,
    // or 0 with the document unchanged (no segment, or no room: then the
    // document-full message).
    qint32 CommitPenPath();

    // ---- pencil                                     (document/pencil.cpp)
    // The Pencil tool's stroke keeper, made on first use.
    ClsPencil& pencil();
    // The stroke's segments become new paths (current layer, fromPen, the
    // tool settings' pen) and, chained, one region, recorded as one history
    // step; an open stroke gets the invisible closing segment. No segment:
    // nothing is made. No room: the document-full message, and nothing is
    // made. Returns the number of paths made for the stroke's segments.
    qint32 commitPencilStroke(const std::vector<BezierPoints>& segments);

    // ---- text tool                                  (document/text.cpp)
    // The editing text's settings: the text, font family, colour, size
    // (pixels), style, rendering and alignment; the preview follows while
    // an edit is active.
    void Set_ImportText(const QString& text, const QString& font, Argb color, qint32 size,
                        qint32 style, qint32 render, qint32 align);
    // The editing text's colour (the front colour); the preview follows.
    void SetFontColor(Argb color);
    bool TextActive() const { return m_textActive; }
    void setTextActive(bool on) { m_textActive = on; }
    // An edit under way becomes the document's, as when the text tool is
    // left: every command that changes the document, its view or the
    // active window calls this first. Nothing without an edit.
    void FinishTextEdit();
    const ClsText& editingText() const { return m_editText; }
    // The region being edited again, or -1 (none, or a new text).
    qint32 textEditIndex() const { return m_textIndex; }
    bool textEditIsNew() const { return m_textActive && m_textNew; }

    // ---- image export                               (document/export.cpp, exportFiles.cpp)
    // The drawing as a picture at zoom level 0: the regions of the layers of
    // the list (one layer only with `onlyLayer`), filled and bordered, over
    // the background colour unless the format keeps it transparent. Mode 0
    // takes the drawing's extent (borders included), mode 1 the page. With
    // `box` the picture is box x box pixels and the drawing is fitted into
    // it, enlarged too, and drawn at that size. An empty drawing (mode 0)
    // gives a null picture and `why`.
    QImage RenderExport(const ExportOptions& options, QString* why,
                        std::optional<qint32> onlyLayer = std::nullopt, int box = 0);
    // Renders and writes `fileName` as the options say; reports, never asks.
    ExportOutcome exportTo(const QString& fileName, const ExportOptions& options);
    // The export of the dialog and of printing: `m_DIB` (when given) gets the
    // rendered picture; with `isExport` the file is written. A failure shows
    // the file's extension, ": " and the cause, and returns false.
    bool ExportToFile(const QString& fileName, qint32 m_Type, qint16 m_Mode, qint32 m_Soomth,
                      qint32 m_InterMode, bool m_transP, bool m_GifDither, qint16 m_GifColor,
                      qint16 m_JpegQuality, QImage* m_DIB, bool isExport);
    // One TIFF page of the page's size per layer of the list, transparent
    // around the items.
    bool ExportToMultiTiff(const QString& fileName, qint32 m_Type, qint16 m_Mode, qint32 m_Soomth,
                           qint32 m_InterMode, QImage* m_DIB, bool isExport);

private:
    // properties and page set-up
    bool validRegion(int index) const { return index >= 0 && index < regionCount && index < int(regions.size()); }
    bool validPath(int index) const { return index >= 0 && index < pathCount && index < int(paths.size()); }
    const RegionRecord* lastSeledRegion() const;
    void applyRestoredSize();
    DocumentHost& m_host;
    QString m_tag;
    qint32 m_meWidthTwips = 0;
    qint32 m_meHeightTwips = 0;
    qint16 m_alignLineSelect = -1;
    Argb m_workRegionColor = 0xFFABABABu;       // opaque grey 171
    SysRgb m_backgroundColor = 0;

    // zoom matrices
    // A scale by 10^(percent / 100) followed by the translation that centres
    // the scaled page in the surface.
    void centredScaleMatrix(float percent, QTransform& matrix) const;

    // rendering
    // One pass of DrawItems over the regions of a layer; no id: every layer
    // at once (before the layer list is read).
    struct LayerPass {
        std::optional<qint32> layerId;
        bool hidden = false;
    };
    std::vector<LayerPass> drawLayerOrder() const;
    void drawRegion(QPainter& g, RegionRecord& region, QRectF& frames, bool& anyFrame);
    void rebuildOutline(RegionRecord& region);
    // Outline and brush brought up to date before drawing.
    void prepareRegion(RegionRecord& region);
    void drawNodeMarks(QPainter& g, const RegionRecord& region);
    void ensureBackBuffer(bool fresh);
    Canvas* m_canvas = nullptr;
    QImage m_backBuffer;
    bool m_rebuildBrushes = false;              // a zoom happened since the last redraw
    // image regions and image tools
    ImageBuffer m_imageBuffer;
    qint16 m_brushSize = 10;
    qint16 m_brushExposure = 128;
    bool m_strokeChanged = false;               // the current brush stroke changed the buffer
    PointF m_lastDab;
    bool changeSelectedPictures(const std::function<bool(QImage&)>& change);
    std::vector<qint32> conversionLayers() const;
    void mergeLinkedLayers(qint32 keptId, const std::vector<qint32>& merged);
    bool imageBrushReady();
    void imageBrushDab(PointF at);
    void drawBrushCircle();
    void imageToolPress();
    void imageToolDrag();
    void imageToolRelease();
    QString m_zoomText = QStringLiteral("100%");

    // zoom
    // The point zooms keep in place: the last press, or the centre of the
    // view before any press.
    QPointF zoomAnchor() const;

    // transform frame
    void drawTransformFrame(QPainter& surface, const std::vector<QPainterPath>& outlines,
                            bool transformFlag);

    // guide lines
    void drawGuides(QPainter& g) const;

    // symbol library
    // Whole-pixel bounds of the selected regions' edge curves mapped by `matrix`.
    QRectF seledRegionCurveBounds(const QTransform& matrix) const;

    // image export
    std::optional<QRectF> exportExtent(const QTransform& fit, std::optional<qint32> onlyLayer);
    void drawExportItems(QPainter& g, std::optional<qint32> onlyLayer, double viewScale);
    ExportOutcome exportIcon(const QString& fileName, const ExportOptions& options);
    ExportOutcome exportPages(const QString& fileName, const ExportOptions& options);
    bool reportExport(const QString& fileName, const ExportOutcome& outcome);

    // layers
    struct StoreDeleter {
        void operator()(ClsStore* store) const;
    };
    std::unique_ptr<ClsStore, StoreDeleter> m_store;

    // undo and redo
    struct HistoryDeleter {
        void operator()(ClsUnRedo* history) const;
    };
    std::unique_ptr<ClsUnRedo, HistoryDeleter> m_history;
    quint64 m_changeCount = 0;

    // canvas interaction
    bool currentLayerBlocked() const;           // hidden or locked
    // HitTest without the cursor feedback.
    int pickAt(PointF q);
    void pickForEdit(PointF q);
    void pressByTool(Qt::KeyboardModifiers mods);
    void dragFrame();
    void dragByTool(QPainter& s);
    void hover();
    void releaseByTool();
    void nudge(int key);
    void selectionPress(Qt::KeyboardModifiers mods);
    void selectionDrag(QPainter& s);
    void selectionRelease();
    void addSeledWithGroup(int regionIndex);
    void removeSeledWithGroup(int regionIndex);
    void showSelectionColors(const RegionRecord& region);
    void refreshSelectionEnabling();
    void moveSelection(float dx, float dy);
    QRectF selectionFrameBounds() const;
    void snapToGuides(float& dx, float& dy) const;
    void ColorPick();
    void cloneDrag(QPainter& s);
    void cloneCommit();
    void panFrame();
    // The view moved by the drag of a pan, in whole pixels; a full redraw.
    void endPan();
    bool m_guideDragging = false;               // the press took a guide
    bool m_pressedOnce = false;                 // pressPoint holds a press
    bool m_middlePan = false;                   // the middle button drags the view
    bool m_blockedCursor = false;               // "VISIBLE" is showing
    qint32 m_clonePicked = -1;                  // the segment a clone press started on

    // transform controller
    std::vector<int> currentSelectionOrder() const;
    void transformPress();
    void transformMove();
    void transformRelease();
    void commitTransform(const QTransform& m, RectF frame);
    void transformVector(RegionRecord& region, const QTransform& m, std::set<int>& donePaths);
    void transformText(RegionRecord& region, const QTransform& m, RectF frame);
    bool transformImage(int regionIndex, const QTransform& m);
    std::unique_ptr<ClsTrans> m_trans;
    std::vector<int> m_transSelection;          // the selection the frame was last built for
    bool m_transStale = true;                   // undo or redo changed the geometry under it
    bool m_transCommitting = false;             // the redraw after the controller's own commit

    // clipboard and picture import
    // The picture of the copied regions: each region whole, mapped by
    // `toLevel0`, on white, (w + 2) x (h + 2) for the bounds w x h.
    QImage copiedRegionsPicture(const std::vector<qint32>& copied, const QTransform& toLevel0);
    void pasteOwn();
    // The recorded edges of a pasted region become new paths, mapped by
    // `map`, marked pasted, on the layer; its edge list names them.
    void pasteEdges(RegionRecord& r, const ClsUnRedo& store, const QTransform& map, qint32 layerId);
    void pasteOutside();
    // A new image region of the picture's pixel size in slot regionCount,
    // then the redraw that records it; false (and said) when refused.
    bool addPictureRegion(const QImage& picture, const QString& failurePrefix);

    // Bezier pen
    struct PenDeleter {
        void operator()(ClsFountainPen* pen) const;
    };
    std::unique_ptr<ClsFountainPen, PenDeleter> m_pen;
    bool penActive() const;                     // tool 1 or 2 with its pen
    void reloadPen();                           // empty, on this document's paths and snap points
    void penFollowDocument();                   // after a recorded or restored state
    void commitPenFigure();
    void penPress();
    void penDrag();
    void penRelease();
    void penAfterUp();
    void penHover();
    void penLeaving();                          // a figure of 2 segments or more is committed
    void penToolChanged(int old, int code);
    bool penHasUndo() const;
    bool penHasRedo() const;
    bool penUndo();                             // true when the pen took the step
    bool penRedo();
    void penZoom(const QTransform& matrix);
    void drawPenPending(QPainter& viewPainter) const;
    void paintPenPending();                     // on the surface's picture

    // pencil
    struct PencilDeleter {
        void operator()(ClsPencil* pencil) const;
    };
    std::unique_ptr<ClsPencil, PencilDeleter> m_pencil;
    void pencilPress();
    void pencilDrag(QPainter& s);
    void pencilRelease();
    void pencilLeaving();                       // a stroke under way is dropped
    void pencilZoom(const QTransform& matrix);

    // text tool
    int textRegionAt(PointF q) const;
    void textPress();
    void textRelease();
    void textZoom(const QTransform& matrix);   // a resize moved the page under the edit
    // The outline the edit would make, in view coordinates; for an existing
    // text also the steps it would store.
    QPainterPath editedTextOutline(std::vector<TextTransform>* steps = nullptr) const;
    QTransform newTextMatrix() const;
    void paintTextPending();                    // on the surface's picture
    void paintTextPreview(QPainter& surface) const;
    void commitText();
    void dropEmptiedText();
    bool placeTextBorder(RegionRecord& region, RectF box);
    ClsText m_editText;
    qint32 m_textIndex = -1;
    bool m_textActive = false;
    bool m_textNew = false;
    qint32 m_textLayer = 0;                     // the current layer at a new text's press
    RectF m_textBox;                            // the edited region's box at the press
    qint32 m_textFileSize = 0;                  // the edited text's own size, kept while the bar
    qint32 m_textBarSize = 0;                   // still shows this clamped value for it

    // shape creation
    void commitShape(const std::vector<BezierPoints>& segments);

    // node editing and path cutting
    bool liveRegion(int index) const;
    // The live regions having any of the paths among their edges, in slot order.
    std::vector<int> liveRegionsUsing(const std::vector<int>& pathIndexes) const;
    bool pathUsedByOtherRegion(int pathIndex, int regionIndex) const;
    void settleEditedRegions(const std::vector<int>& regionIndexes);
    std::vector<char> editablePaths(qint32 layerId) const;
    std::optional<PointF> nodeUnder(PointF q, qint32 layerId) const;
    // Whether the node of pathIndex that `hit` (2 start, 3 end) names is listed.
    bool nodeListed(int pathIndex, int hit) const;
    bool nodeEditUnderway() const;              // the first entry is in states 0 to 3
    std::vector<SeledPathEntry> currentNodeEdit() const;
    void nodeEditPreview(QPainter& s);
    void nodeEditCommit();
    void cutPathAt(int pathIndex, PointF q);
    void removeNodeAt(int pathIndex, int hit);
    void sayDocumentFull();

    // selection editing
    std::vector<int> seledRegionsInUse() const;
    bool isVectorRegion(const RegionRecord& region) const;
    void exchangeRegions(int a, int b);
    int nextStackSlot(int from, int step) const;
    void shiftRegion(RegionRecord& region, double dx, double dy);
    void transformRegion(RegionRecord& region, const QTransform& matrix, int code);
    void turnPicture(RegionRecord& region, int code);

    // fills
    int regionUnderFill(PointF point);
};
