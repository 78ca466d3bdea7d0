#pragma once
// The print dialog: prints the active document's page on one sheet of the
// chosen printer, with a preview of the paper in which the picture is placed
// and scaled, by the position boxes, by the handles of a transform frame or
// by the arrow keys. The page is rendered once on load ("printdata.png" in
// the program's folder is written as well) and that picture is printed.
//
// The position boxes hold the picture's rectangle in preview pixels times
// 0.04, as "0.00"; typed values are divided by 0.04. Text that is no number
// is ignored; sizes are kept at least 1 preview pixel and every value within
// a few thousand pixels of the preview.

#include "files/PrintLayout.h"
#include "tools/ClsTrans.h"

#include <QDialog>
#include <QImage>
#include <QPainterPath>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class Workspace;
class frmDocument;
class Printers;
class PrintPreviewArea;

class FrmPrint : public QDialog {
    Q_OBJECT
public:
    FrmPrint(Workspace& ws, frmDocument& doc, QWidget* parent = nullptr);
    ~FrmPrint() override;

    // Runs the dialog modal for the document (through the workspace's dialogs).
    static void run(Workspace& ws, frmDocument& doc, QWidget* parent);

    // What the preview shows, for tests and for the picture's placement.
    const PaperMetrics& paperMetrics() const { return m_metrics; }
    const PreviewPaper& paper() const { return m_paper; }
    QRectF pictureRect() const { return m_picRect; }
    bool isNoteShown() const;
    QWidget* previewArea() const;
    int copies() const;

private:
    friend class PrintPreviewArea;

    void buildControls();
    QWidget* buildSettingsFrame();
    QWidget* buildPositionFrame();
    void connectControls();
    void Form_Load();

    // Recomputes the paper from the printer and/or refits the picture, or
    // (neither) reads the rectangle from the boxes; then repaints.
    void DrawPreview(bool recomputePaper, bool fitPicture);
    void writeBoxes();
    void readBoxes();
    void sizeBoxEdited(bool widthBox);
    void updateNote();

    void cbPrinters_Click();
    void chkCenter_Click();
    void cmdPrintSet_Click();
    void cmdPrint_Click();
    std::optional<QString> askPdfName();

    // ---- the preview (FrmPrintPreview.cpp)
    void paintPreview(QPainter& g);
    QPainterPath frameOutline() const;
    void previewPress(QPointF p);
    void previewMove(QPointF p, bool buttonDown);
    void previewRelease();
    bool previewKey(int key);
    void previewKeyReleased();

    Workspace& m_ws;
    frmDocument& m_doc;
    Printers& m_printers;

    QImage m_picture;       // the rendered page, printed as it is
    QImage m_previewCopy;   // the page fitted into twice the preview's size
    PaperMetrics m_metrics;
    PreviewPaper m_paper;
    QRectF m_picRect;       // preview pixels
    bool m_holdBoxes = false;
    double m_prevWidth = 0;     // the size boxes' values before an edit
    double m_prevHeight = 0;

    ClsTrans m_trans;
    bool m_dragging = false;
    QPointF m_lastPointer;

    PrintPreviewArea* m_pre = nullptr;
    QComboBox* m_cbPrinters = nullptr;
    QLineEdit* m_txtCopies = nullptr;
    QScrollBar* m_sbCopies = nullptr;
    QCheckBox* m_chkCenter = nullptr;
    QCheckBox* m_chkBounding = nullptr;
    QLineEdit* m_posLeft = nullptr;
    QLineEdit* m_posTop = nullptr;
    QLineEdit* m_posWidth = nullptr;
    QLineEdit* m_posHeight = nullptr;
    QPushButton* m_cmdPrintSet = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QLabel* m_warnIcon = nullptr;
    QLabel* m_note = nullptr;
};
