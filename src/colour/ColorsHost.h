#pragma once
// What the colours panel and its standard-colour drop-down ask of the
// program around them: the tool palette that keeps the copy of the colours,
// the document to give the keyboard back to, the main window, the tool hot
// keys, dialogs, folders and settings. The workspace answers.

#include "platform/Colors.h"

class Dialogs;
class Folders;
class Settings;
class frmDocument;

class ColorsHost {
public:
    virtual ~ColorsHost() = default;

    // The tool palette's colour update (its GetColor): the three colours,
    // the active slot, and whether it is only a reload that must not restyle
    // the selection.
    virtual void GetColor(Argb front, Argb back, Argb border, int slot, bool dontRefresh) = 0;
    // The document the drop-down hands the keyboard back to; null when none.
    virtual frmDocument* activeDocument() const = 0;
    // Ctrl on the panel gives the main window the keyboard back.
    virtual void activateMainWindow() = 0;
    // The tool hot key of a key pressed on the panel.
    virtual void ToolForKey(int key) = 0;
    virtual Dialogs& dialogs() = 0;
    virtual Folders& folders() = 0;
    virtual Settings& settings() = 0;

protected:
    ColorsHost() = default;
    ColorsHost(const ColorsHost&) = default;
    ColorsHost& operator=(const ColorsHost&) = default;
};
