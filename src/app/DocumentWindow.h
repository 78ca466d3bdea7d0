#pragma once
// The frame of one document inside the main window's document area. Its
// caption is the document's own window title (the file name, or
// "Document-n.qcd" for a new one, with "*" while there are unsaved changes).
//
// Closing it, by "&Close", its close box or the end of the program, runs the
// document's close procedure: the unsaved-changes question, the removal of
// the document's temporary files and the main window's UnloadDocument.

#include <QMdiSubWindow>

class FrmMain;
class frmDocument;

class DocumentWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    DocumentWindow(FrmMain& main, frmDocument* doc);
    ~DocumentWindow() override;

    frmDocument* document() const { return m_doc; }

    // Closes without the unsaved-changes question (a document whose file
    // could not be read is dropped this way).
    void discard();

    // Deletes the temporary files of document number `docId` from `folder`:
    // those named "<docId>_…" (document 1 does not take document 10's).
    static void deleteTempFiles(const QString& folder, int docId);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool askToSave();

    FrmMain& m_main;
    frmDocument* m_doc;
    bool m_closing = false;     // the question or the save is under way
    bool m_closed = false;      // UnloadDocument ran
    bool m_discarding = false;
};
