#pragma once
// The main window's menus: every entry the window enables, ticks or reads
// back, kept by name. Built by FrmMain::buildMenus (app/FrmMainMenus.cpp).

#include <array>

class QAction;
class QMenu;

struct MainMenus {
    // ---- "&File"
    QMenu* file = nullptr;
    QAction* newDoc = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* close = nullptr;
    QAction* import = nullptr;
    QMenu* exportMenu = nullptr;     // its five entries all open the export dialog
    QAction* exportEntry = nullptr;  // the submenu's own entry
    QAction* print = nullptr;        // hidden, with its two separators
    QAction* recentSeparator = nullptr;
    std::array<QAction*, 10> recent{};
    QAction* exit = nullptr;

    // ---- "&Edit"
    QMenu* edit = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* del = nullptr;
    QAction* selectAll = nullptr;
    QAction* deselect = nullptr;
    std::array<QAction*, 4> flips{};  // Flip Horizontal, Flip Vertical, Rotate 90 Cw, Rotate 90 CCw

    // ---- "&Draw"
    QMenu* draw = nullptr;
    QAction* hideBorder = nullptr;
    QAction* dispNode = nullptr;
    QAction* groupMenu = nullptr;
    QAction* group = nullptr;
    QAction* ungroup = nullptr;
    QAction* unionMenu = nullptr;
    std::array<QAction*, 3> combine{};  // Union, Intersect, Exclude
    QAction* alignMenu = nullptr;
    std::array<QAction*, 6> align{};    // Bottom, Top, Left, Right, Center X, Center Y
    QAction* orderMenu = nullptr;
    std::array<QAction*, 4> order{};    // To Front, To Back, Back One, Forward One
    QAction* createSymbol = nullptr;

    // ---- "&View"
    QMenu* view = nullptr;
    QAction* profile = nullptr;
    QAction* smooth = nullptr;
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;
    QAction* zoomFit = nullptr;
    QAction* backgroundColor = nullptr;

    // ---- "&Window"
    QAction* tools = nullptr;
    QAction* colors = nullptr;
    QAction* layers = nullptr;

    // ---- "&Help"
    QAction* contents = nullptr;
    QAction* offlineHelp = nullptr;  // the help page that comes with the program
    QAction* website = nullptr;
    QAction* about = nullptr;

    // ---- "&Image": never in the menu bar
    QMenu* image = nullptr;
    QAction* convertToImage = nullptr;
    QAction* opacity = nullptr;
    std::array<QAction*, 13> filters{};
};
