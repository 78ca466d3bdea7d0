#pragma once
// What a document asks of the program around it, in the document's own
// terms: the layer list and the canvas menu, the current colours and tool,
// the tool-options values, the status bar and the main window's menu,
// dialogs, folders and settings. A document is given one host and
// reaches nothing else: the program's workspace is the host of every
// document window, and a test may give a document a small host of its own.

#include "platform/Colors.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

class ClipboardStore;
class Dialogs;
class Folders;
class LayerTable;
class Settings;
class frmDocument;

// The values of the tool-options bar a document reads.
struct ToolOptions {
    float lineWidth = 1.0f;         // pixels
    // The pressed line style button (0 solid, 1 dash, 2 dash-dot, 3 dot);
    // dashStyleOfLineStyle gives the segments' dash style.
    qint32 lineStyle = 0;
    qint32 roundSize = 0;           // corner rounding size (pixels)
    qint32 floodFillStyle = 10;     // tool code: 10 solid, 16 gradient
    qint32 zoomStyle = 12;          // tool code: 12 in, 18 out
    // The text settings: the text, its font family and size (points), the
    // style (0 plain, 1 bold, 2 italic, 3 both) and the alignment (0 left,
    // 1 centre, 2 right).
    QString text;
    QString fontName;
    qint32 fontSize = 10;
    qint32 fontStyle = 0;
    qint32 textAlign = 0;
};

class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // ---- layers
    // The layer list of the active document; new items go on its current layer.
    virtual LayerTable& layerList() = 0;
    // The canvas's right-click menu: prepared at the press (a point in view
    // coordinates of `doc`), popped up at the release (screen pixels).
    virtual void prepareRightMenu(const frmDocument& doc, QPointF point) = 0;
    virtual void popUpRightMenu(QPoint globalPos) = 0;

    // ---- colours and tool
    virtual Argb ColorFront() const = 0;
    virtual Argb ColorBack() const = 0;
    virtual Argb ColorBorder() const = 0;
    // The colours panel's active slot: 0 the front, 1 the back, 2 the border
    // colour.
    virtual int activeColorSlot() const = 0;
    // The current colours become these, as a pick from the drawing: they are
    // shown, the active slot kept, and not passed back to the selection.
    virtual void pickColors(Argb front, Argb back, Argb border) = 0;
    // The border colour a drawing commit needs (made opaque, or black): it
    // becomes the current border colour and the active slot.
    virtual void setColorLine(Argb color) { pickColors(ColorFront(), ColorBack(), color); }
    // Hands the tool back to the palette: HotKey makes the tool of that code
    // current (codes without a button end with the Selection tool), and
    // ToolForKey the tool of a key pressed on the canvas.
    virtual void HotKey(int toolCode) = 0;
    virtual void ToolForKey(int key) = 0;

    // ---- tool options
    virtual ToolOptions toolOptions() const = 0;
    // A picked region's border width shows on the options bar.
    virtual void setLineWidthValue(float width) = 0;

    // ---- text tool
    // A new text starts: the front colour becomes opaque and the active
    // colour, and the options bar's text is emptied.
    virtual void beginNewText() {}
    // An existing text is edited: its colours go to the colours panel (the
    // back colour only when given, the front colour last and active) and
    // its text settings to the options bar.
    virtual void loadTextEdit(Argb front, std::optional<Argb> back, const ToolOptions& settings)
    {
        Q_UNUSED(front);
        Q_UNUSED(back);
        Q_UNUSED(settings);
    }
    // The keyboard goes to the options bar's text box.
    virtual void activateTextInput() {}
    // The text input window of the main window `doc` is in closes (its text
    // already reached the document).
    virtual void closeTextInput(const frmDocument& doc) { Q_UNUSED(doc); }

    // ---- status bar and menu of the main window `doc` is in
    // (The commands' enabling follows the document's commandStateChanged.)
    // The pointer's position text, "x, y" in surface pixels.
    virtual void showPosition(const frmDocument& doc, const QString& text) = 0;
    // The tick of the "hide border" command.
    virtual void setHideBorderTick(const frmDocument& doc, bool hidden) = 0;

    // ---- the program around
    // Whether `doc` is the document the panels show.
    virtual bool isActiveDocument(const frmDocument& doc) const = 0;
    virtual Dialogs& dialogs() = 0;
    virtual Folders& folders() = 0;
    virtual Settings& settings() = 0;
    // The program's own clipboard, one for every document.
    virtual ClipboardStore& clipboard() = 0;
    // A symbol file was written: the symbol browser lists the folder again.
    virtual void symbolLibraryChanged() {}

protected:
    DocumentHost() = default;
    DocumentHost(const DocumentHost&) = default;
    DocumentHost& operator=(const DocumentHost&) = default;
};
