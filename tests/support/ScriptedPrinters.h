#pragma once
// A Printers implementation for tests: printers with given paper metrics, a
// page set-up that answers from a script, and a record of every job.

#include "platform/Dialogs.h"
#include "platform/Printers.h"

#include <map>
#include <optional>
#include <vector>

class ScriptedPrinters final : public Printers {
public:
    struct Job {
        QString printer;
        QImage picture;
        QRectF target;
        QString fileName;
        int pages = 1;
    };

    // A4-like sheet at 100 dpi with 0.25 inch unprintable strips.
    static PaperMetrics sheet() { return {827, 1169, 25, 25, 25, 25}; }

    QStringList names{QStringLiteral("Office Laser"), kPdfPrinterName};
    QString current = QStringLiteral("Office Laser");
    std::map<QString, PaperMetrics> metrics{{QStringLiteral("Office Laser"), sheet()},
                                            {kPdfPrinterName, sheet()}};
    QStringList gone;                          // listed, but gone when chosen or used
    std::optional<QString> failWith;           // every job fails with this cause
    std::optional<PaperMetrics> afterPageSetup;  // the page set-up's answer; none: cancelled
    int pageSetups = 0;
    std::vector<Job> jobs;

    QStringList printerNames() override { return names; }
    QString currentPrinter() override { return current; }
    bool setCurrentPrinter(const QString& name) override
    {
        if (!names.contains(name) || gone.contains(name))
            return false;
        current = name;
        return true;
    }
    PaperMetrics paperMetrics() override
    {
        const auto it = metrics.find(current);
        return it == metrics.end() || gone.contains(current) ? PaperMetrics{} : it->second;
    }
    bool isFilePrinter() override { return current == kPdfPrinterName; }
    bool pageSetup(Dialogs&, QWidget*) override
    {
        ++pageSetups;
        if (!afterPageSetup)
            return false;
        metrics[current] = *afterPageSetup;
        return true;
    }
    bool print(const PrintRequest& request, QString* why) override
    {
        if (gone.contains(current)) {
            *why = QStringLiteral("the printer \"%1\" is no longer available").arg(current);
            return false;
        }
        if (failWith) {
            *why = *failWith;
            return false;
        }
        if (isFilePrinter()) {
            jobs.push_back({current, request.picture, request.target, request.fileName, request.copies});
        } else {
            for (int i = 0; i < request.copies; ++i)
                jobs.push_back({current, request.picture, request.target, QString(), 1});
        }
        return true;
    }
};
