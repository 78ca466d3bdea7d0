#pragma once
// What the layers panel and its name dialog ask of the program around them:
// the document they act on, the main window to hand the keyboard back to,
// the tool hot keys, dialogs, folders and settings. The workspace answers.

#include <QRect>
#include <optional>

class Dialogs;
class Folders;
class Settings;
class frmDocument;

class LayersHost {
public:
    virtual ~LayersHost() = default;

    // The document the panel shows; null when none is open.
    virtual frmDocument* activeDocument() const = 0;
    // Ctrl on the panel gives the main window the keyboard back.
    virtual void activateMainWindow() = 0;
    // Where the colours panel is on the screen (frame included), once it
    // exists: the layers panel's first place is below it.
    virtual std::optional<QRect> colorsPanelFrame() const { return std::nullopt; }
    // The tool hot key of a key pressed on the panel.
    virtual void ToolForKey(int key) = 0;
    virtual Dialogs& dialogs() = 0;
    virtual Folders& folders() = 0;
    virtual Settings& settings() = 0;

protected:
    LayersHost() = default;
    LayersHost(const LayersHost&) = default;
    LayersHost& operator=(const LayersHost&) = default;
};
