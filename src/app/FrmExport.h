#pragma once
// The export dialog: size mode, interpolation, smoothing and transparency,
// then the target file; the file's extension decides the format. For an
// icon it shows every entry at its real pixel size over a light and a dark
// square before anything is written, redrawn as the options change.
//
// Settings ("ExportSizes", "ExportQuality", "ExportSmooth", "ExportTransp",
// "ComboGIF", "GifDither") are read on load and written on unload. The
// check boxes take their stored values only when "FirstRUN" is 1; otherwise
// all three start checked.

#include <QDialog>
#include <QImage>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class Workspace;
class frmDocument;

class FrmExport : public QDialog {
    Q_OBJECT
public:
    FrmExport(Workspace& ws, frmDocument& doc, QWidget* parent = nullptr);
    ~FrmExport() override;

    // Runs the dialog modal for the document (through the workspace's dialogs).
    static void run(Workspace& ws, frmDocument& doc, QWidget* parent);

    // The file-save filter, in this order: ICO, PNG, JPEG, BMP, EMF, GIF,
    // TIFF, WMF, then the multi-page TIFF.
    static QString exportFilter();

    int interMode() const { return m_interMode; }
    int smoothMode() const { return m_smooth; }
    // The icon entries of the preview (empty when the drawing gives none).
    const std::vector<QImage>& previewEntries() const { return m_entries; }

    void done(int result) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void ComboQuality_Click();
    void SmoothCheck_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void refreshPreview();
    bool exportTo(QString path, int filterIndex);

    Workspace& m_ws;
    frmDocument& m_doc;
    int m_interMode = 5;
    int m_smooth = 4;
    bool m_unloaded = false;
    std::vector<QImage> m_entries;

    QComboBox* m_comboSizes = nullptr;
    QComboBox* m_comboQuality = nullptr;
    QCheckBox* m_smoothCheck = nullptr;
    QCheckBox* m_transCheck = nullptr;
    QComboBox* m_comboGIF = nullptr;
    QCheckBox* m_gifDither = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_previewNote = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
