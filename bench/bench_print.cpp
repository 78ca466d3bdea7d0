// Printing a 1024 x 1024 page to a PDF file: the dialog opened (page
// rendered, preview made) and the file written, one copy, A4 at 1200 dpi.
// The counter peak_rss_mb is the process's peak resident memory after the
// runs; the picture is drawn straight onto the printer's page, so it stays
// far below a picture of the whole sheet (A4 at 1200 dpi: 557 MB).
#include "app/FrmPrint.h"
#include "app/FrmPrintSupport.h"
#include "app/MainWindowSupport.h"
#include "support/BenchMain.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

double peakRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

void BM_PrintPageToPdf(benchmark::State& state)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.nextNewPage = QSize(1024, 1024);
    main.newDocument();
    main.ActiveDocFrm()->setBackgroundColor(sysRgb(0, 128, 255));
    QTemporaryDir out;
    const QString pdf = out.path() + QStringLiteral("/page.pdf");
    for (auto _ : state) {
        env.dialogs().answerFile(pdf);
        env.dialogs().answerAllMessages(MsgAnswer::Yes);
        env.dialogs().answerWindow([](QDialog& d) {
            auto* list = d.findChild<QComboBox*>(QStringLiteral("cbPrinters"));
            list->setCurrentIndex(list->count() - 1);
            emit list->activated(list->count() - 1);
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Print"))
                    b->click();
        });
        FrmPrint::run(env.ws(), *main.ActiveDocFrm(), &main);
    }
    state.counters["peak_rss_mb"] = peakRssMb();
    state.counters["pdf_kb"] = double(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_PrintPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
