#pragma once
// The printers the program can print to: their names, the current one, its
// paper in device pixels, its page set-up and the output of pages. The Qt
// implementation lists the installed printers and always ends the list with
// a printer of its own that writes a PDF file, so printing works on a machine
// without any printer; tests install a scripted one with given metrics that
// records what it prints.

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Dialogs;
class QWidget;

// The PDF file printer, always the last entry of the Qt list.
inline const QString kPdfPrinterName = QStringLiteral("Print to File (PDF)");

// The paper of a printer in its device pixels: the whole sheet, the
// unprintable strips on its left and top (the printable area's corner) and
// those on its right and bottom.
struct PaperMetrics {
    double physicalWidth = 0;
    double physicalHeight = 0;
    double offsetLeft = 0;
    double offsetTop = 0;
    double marginRight = 0;
    double marginBottom = 0;

    double printableWidth() const { return physicalWidth - offsetLeft - marginRight; }
    double printableHeight() const { return physicalHeight - offsetTop - marginBottom; }
    // A printer without a usable device reports nothing to place a picture on.
    bool isUsable() const { return printableWidth() > 0 && printableHeight() > 0; }
};

// One print: `picture` drawn into `target` (device pixels, origin at the
// printable area's corner) once per copy.
struct PrintRequest {
    QImage picture;
    QRectF target;
    int copies = 1;
    QString fileName;   // the PDF to write, for a file printer
};

class Printers {
public:
    virtual ~Printers() = default;

    // Every printer's name; empty when there is none at all.
    virtual QStringList printerNames() = 0;
    virtual QString currentPrinter() = 0;
    // False when no printer of that name exists (any longer).
    virtual bool setCurrentPrinter(const QString& name) = 0;
    virtual PaperMetrics paperMetrics() = 0;
    // Whether the current printer writes a file (it then needs a name).
    virtual bool isFilePrinter() = 0;
    // The page set-up of the current printer, through `dialogs`; true when
    // the user accepted it.
    virtual bool pageSetup(Dialogs& dialogs, QWidget* parent) = 0;
    // Prints the request on the current printer: a file printer writes all
    // copies as pages of one file, a device prints one job per copy. False
    // with `why` set when anything failed; a file is then left as it was.
    virtual bool print(const PrintRequest& request, QString* why) = 0;
};

// Qt PrintSupport: the installed printers, then the PDF file printer (A4
// portrait, 10 mm margins until the page set-up changes them).
std::unique_ptr<Printers> makeQtPrinters();
