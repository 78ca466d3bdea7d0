#pragma once
// Helpers for driving the main window in tests: a window whose document file
// is a tiny text file ("width height"), so the open and save flows can run to
// the end, and lookups of menu entries by their captions.

#include "app/FrmMain.h"
#include "controls/UserInfoTool.h"
#include "document/frmDocument.h"
#include "support/DocFixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

#include <optional>

class MainWithFiles : public FrmMain {
public:
    using FrmMain::FrmMain;

    QStringList stored;                          // every path written, in order
    QStringList hintsAtStore;                    // the status hint while writing
    bool failStore = false;
    std::optional<QSize> nextNewPage = QSize(64, 48);   // what "&New..." is answered

    // Writes a small document file of the given page size.
    static void writeFile(const QString& path, int w = 40, int h = 30)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            QTextStream(&f) << w << ' ' << h;
    }

private:
    std::optional<QSize> readPageSize(const QString& path) override
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        int w = 0, h = 0;
        QTextStream(&f) >> w >> h;
        return QSize(w, h);
    }
    bool loadDocument(frmDocument&, const QString& path) override { return QFile::exists(path); }
    bool storeDocument(frmDocument& doc, const QString& path) override
    {
        stored << path;
        hintsAtStore << InfoTool()->InfoToolCaption();
        if (failStore)
            return false;
        writeFile(path, doc.pageWidth, doc.pageHeight);
        return true;
    }
    std::optional<QSize> askNewPageSize() override { return nextNewPage; }
};

// The entry reached by following captions from the menu bar (or from `menu`).
inline QAction* findEntry(const QList<QAction*>& actions, const QStringList& captions)
{
    for (QAction* a : actions) {
        if (a->text() != captions.front())
            continue;
        if (captions.size() == 1)
            return a;
        return a->menu() ? findEntry(a->menu()->actions(), captions.mid(1)) : nullptr;
    }
    return nullptr;
}

inline QAction* entry(FrmMain& main, const QStringList& captions)
{
    return findEntry(main.menuBar()->actions(), captions);
}

// Opens a menu as far as its enabling rules go (they run when it is about to show).
inline QMenu* prepareMenu(FrmMain& main, const QString& caption)
{
    QAction* a = entry(main, {caption});
    QMenu* menu = a ? a->menu() : nullptr;
    if (menu)
        emit menu->aboutToShow();
    return menu;
}

// Triggers an entry after its menu's enabling rules have run, as a user
// opening the menu would.
inline void choose(FrmMain& main, const QStringList& captions)
{
    prepareMenu(main, captions.front());
    QAction* a = entry(main, captions);
    if (!a) {
        ADD_FAILURE() << "no menu entry " << captions.join(QStringLiteral(" / ")).toStdString();
        return;
    }
    a->trigger();
}

// Shows the main window and waits until it is the active window, as keys and
// the active-document rules need.
inline bool showActive(FrmMain& main)
{
    main.show();
    main.activateWindow();
    return QTest::qWaitForWindowActive(&main);
}

// A drag with the left button, passing through points on the way.
inline void dragOnSurface(QWidget* surface, QPoint from, QPoint to)
{
    QTest::mouseMove(surface, from);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(surface, (from * 3 + to) / 4);
    QTest::mouseMove(surface, (from + to) / 2);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
}
