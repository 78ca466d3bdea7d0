/*
 * Implements Printers over Qt PrintSupport. The current printer is held only as a name, either an
 * installed printer or kPdfPrinterName. Each call builds a fresh QPrinter from that name through
 * prepare. Layouts accepted in page set-up are kept per printer name in m_deviceLayouts, or in
 * m_pdfLayout for the PDF printer, and prepare applies them. print goes to printFile, which writes
 * every copy into one temporary PDF and renames it over the target, or to printDevice, which runs
 * one job per copy.
 */
#include "platform/Printers.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <map>
#include <system_error>

namespace {

class QtPrinters final : public Printers {
public:
    QtPrinters()
        : m_pdfLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                      QPageLayout::Millimeter)
    {
        const QPrinterInfo def = QPrinterInfo::defaultPrinter();
        // On a machine with no default printer, the PDF printer starts as the current one.
        m_current = def.isNull() ? kPdfPrinterName : def.printerName();
    }

    QStringList printerNames() override
    {
        QStringList names = QPrinterInfo::availablePrinterNames();
        // The PDF printer is appended after the installed ones, so it is always last and the list
        // is never empty.
        names << kPdfPrinterName;
        return names;
    }

    QString currentPrinter() override { return m_current; }

    bool setCurrentPrinter(const QString& name) override
    {
        // The PDF name is accepted without a lookup because it is not an installed printer. An
        // unknown name leaves the current printer unchanged.
        if (name != kPdfPrinterName && QPrinterInfo::printerInfo(name).isNull())
            return false;
        m_current = name;
        return true;
    }

    bool isFilePrinter() override { return m_current == kPdfPrinterName; }

    PaperMetrics paperMetrics() override
    {
        // HighResolution makes device pixels those of the printer's full resolution.
        QPrinter printer(QPrinter::HighResolution);
        if (!prepare(printer))
            return {};
        // Device pixels of the sheet and of the printable area on it.
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        PaperMetrics m;
        m.physicalWidth = paper.width();
        m.physicalHeight = paper.height();
        // Each strip is the gap between a sheet edge and the printable edge. For example, a sheet
        // spanning 0..4960 with a printable area spanning 118..4842 gives offsetLeft 118 and
        // marginRight 118.
        m.offsetLeft = page.left() - paper.left();
        m.offsetTop = page.top() - paper.top();
        m.marginRight = paper.right() - page.right();
        m.marginBottom = paper.bottom() - page.bottom();
        return m;
    }

    bool pageSetup(Dialogs& dialogs, QWidget* parent) override
    {
        // The dialog edits a copy, which is stored only when accepted, keyed by the printer that
        // was current. The PDF printer is passed to the dialog as an empty name.
        QPageLayout layout = isFilePrinter() ? m_pdfLayout : deviceLayout();
        if (!dialogs.pageSetup(layout, isFilePrinter() ? QString() : m_current, parent))
            return false;
        if (isFilePrinter())
            m_pdfLayout = layout;
        else
            m_deviceLayouts[m_current] = layout;
        return true;
    }

    bool print(const PrintRequest& request, QString* why) override
    {
        // A copy count below 1 is refused with the same message as a missing picture.
        if (request.picture.isNull() || request.copies < 1) {
            *why = QStringLiteral("there is no picture to print");
            return false;
        }
        return isFilePrinter() ? printFile(request, why) : printDevice(request, why);
    }

private:
    // This returns the stored layout when there is one, else the printer's own default layout.
    QPageLayout deviceLayout() const
    {
        const auto it = m_deviceLayouts.find(m_current);
        if (it != m_deviceLayouts.end())
            return it->second;
        QPrinter printer(QPrinterInfo::printerInfo(m_current), QPrinter::HighResolution);
        return printer.pageLayout();
    }

    // Points `printer` at the current printer with its page layout; false
    // when that printer has gone.
    bool prepare(QPrinter& printer) const
    {
        if (m_current == kPdfPrinterName) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageLayout(m_pdfLayout);
            return true;
        }
        const QPrinterInfo info = QPrinterInfo::printerInfo(m_current);
        if (info.isNull())
            return false;
        printer.setPrinterName(m_current);
        const auto it = m_deviceLayouts.find(m_current);
        // Without a stored layout, the printer keeps its own defaults.
        if (it != m_deviceLayouts.end())
            printer.setPageLayout(it->second);
        return true;
    }

    static void drawCopy(QPainter& painter, const PrintRequest& request)
    {
        // The painter's origin is the printable area's corner (not a full
        // page), which is where the target is measured from.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole image is scaled to fill `target`, with smooth filtering.
        painter.drawImage(request.target, request.picture);
    }

    // All copies as pages of one PDF, written beside the target and moved
    // over it only when complete.
    bool printFile(const PrintRequest& request, QString* why)
    {
        const QFileInfo target(request.fileName);
        if (request.fileName.isEmpty()) {
            *why = QStringLiteral("no file name was given");
            return false;
        }
        // The temporary file is created in the target's own folder, so the final rename stays
        // within one folder.
        QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.quillcraft-print-XXXXXX.pdf"));
        if (!temp.open()) {
            *why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(request.fileName), temp.errorString());
            return false;
        }
        // The file is closed so the QPrinter can write to it by name; QTemporaryFile still removes
        // it on any early return.
        temp.close();
        {
            QPrinter printer(QPrinter::HighResolution);
            prepare(printer);
            printer.setOutputFileName(temp.fileName());
            printer.setDocName(target.completeBaseName());
            QPainter painter;
            if (!painter.begin(&printer)) {
                *why = QStringLiteral("%1: the PDF could not be started").arg(QDir::toNativeSeparators(request.fileName));
                return false;
            }
            for (int i = 0; i < request.copies; ++i) {
                // A failed newPage ends the loop; the error-state check below then decides the
                // result.
                if (i > 0 && !printer.newPage())
                    break;
                drawCopy(painter, request);
            }
            painter.end();
            if (printer.printerState() == QPrinter::Error) {
                *why = QStringLiteral("%1: the PDF could not be written").arg(QDir::toNativeSeparators(request.fileName));
                return false;
            }
        }
        // One rename replaces the old file: it is never removed first.
        std::error_code error;
        std::filesystem::rename(temp.fileName().toStdString(), request.fileName.toStdString(), error);
        if (error) {
            *why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(request.fileName),
                                                QString::fromLocal8Bit(error.message().c_str()));
            return false;
        }
        // After the rename the temporary name no longer exists, so autoremove is turned off for
        // the destructor.
        temp.setAutoRemove(false);
        return true;
    }

    // One job per copy, each attempted; the first failure is reported.
    bool printDevice(const PrintRequest& request, QString* why)
    {
        // `ok` also records whether `why` is already set, so only the first failure's text is kept
        // while later copies are still tried. A printer that has vanished ends the whole run at
        // once.
        bool ok = true;
        for (int i = 0; i < request.copies; ++i) {
            QPrinter printer(QPrinter::HighResolution);
            if (!prepare(printer)) {
                *why = QStringLiteral("the printer \"%1\" is no longer available").arg(m_current);
                return false;
            }
            QPainter painter;
            if (!painter.begin(&printer)) {
                if (ok)
                    *why = QStringLiteral("the printer \"%1\" could not start a page").arg(m_current);
                ok = false;
                continue;
            }
            drawCopy(painter, request);
            painter.end();
            if (printer.printerState() == QPrinter::Error) {
                if (ok)
                    *why = QStringLiteral("the printer \"%1\" reported an error").arg(m_current);
                ok = false;
            }
        }
        return ok;
    }

    QString m_current;
    QPageLayout m_pdfLayout;
    std::map<QString, QPageLayout> m_deviceLayouts;
};

} // namespace

std::unique_ptr<Printers> makeQtPrinters()
{
    return std::make_unique<QtPrinters>();
}
