/*
 * Implements the Qt-backed dialogs, plus the Dialogs base defaults for modal runs and page set-up.
 * File requests pass through toQtFilter. selectedOf turns the 1-based filterIndex into the string
 * Qt preselects, and chosenIndex turns Qt's chosen string back into a 1-based index. Around every
 * colour pick, the process-wide customColours list is copied into the colour dialog and back out,
 * so custom colours persist between picks. A cancelled dialog gives std::nullopt, or
 * MsgAnswer::Cancel for messages.
 */
#include "platform/Dialogs.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

#include <QColorDialog>
#include <QDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPalette>
#include <QUrl>

QString toQtFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString name = parts[i];
        // The name often repeats its patterns in brackets already.
        if (!name.contains(QLatin1Char('(')))
            name += QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << name;
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

// The returns after each switch cover values outside the enums.
QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Every button not listed maps to Cancel.
MsgAnswer fromQt(int button)
{
    switch (button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    default: return MsgAnswer::Cancel;
    }
}

// Qt reports the chosen filter as its full text. A text not found in the list, such as an empty
// one, counts as filter 1.
int chosenIndex(const QString& qtFilter, const QString& chosen)
{
    const qsizetype i = qtFilter.split(QStringLiteral(";;")).indexOf(chosen);
    return i < 0 ? 1 : int(i) + 1;
}

// An index outside 1..count gives an empty string, so nothing is preselected.
QString selectedOf(const QString& qtFilter, int index)
{
    const QStringList list = qtFilter.split(QStringLiteral(";;"));
    return index >= 1 && index <= list.size() ? list[index - 1] : QString();
}

// Joins folder and name with exactly one slash: "/tmp/x" or "/tmp/x/" with "a.qcd" both give
// "/tmp/x/a.qcd".
QString startPath(const FileRequest& r)
{
    if (r.folder.isEmpty())
        return r.fileName;
    QString dir = r.folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + r.fileName;
}

} // namespace

MsgAnswer QtDialogs::message(const MessageRequest& r, QWidget* parent)
{
    QMessageBox box(qtIcon(r.icon), r.title, r.text, qtButtons(r.buttons), parent);
    // exec returns the standard button that was clicked, which fromQt maps back.
    return fromQt(box.exec());
}

std::optional<FileAnswer> QtDialogs::openFile(const FileRequest& r, QWidget* parent)
{
    const QString filter = toQtFilter(r.filter);
    // `selected` is passed in as the preselection and comes back holding the user's choice.
    QString selected = selectedOf(filter, r.filterIndex);
    const QString path = QFileDialog::getOpenFileName(parent, r.title, startPath(r), filter, &selected);
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return std::nullopt;
    return FileAnswer{path, chosenIndex(filter, selected)};
}

std::optional<FileAnswer> QtDialogs::saveFile(const FileRequest& r, QWidget* parent)
{
    const QString filter = toQtFilter(r.filter);
    QString selected = selectedOf(filter, r.filterIndex);
    // The program asks its own replace question where it needs one.
    const QString path = QFileDialog::getSaveFileName(parent, r.title, startPath(r), filter, &selected,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return FileAnswer{path, chosenIndex(filter, selected)};
}

std::array<SysRgb, 16>& customColours()
{
    // Runs once. Entries 0 and 1 stay 0, which is black in system RGB; entries 2 to 15 take the
    // palette's button colour at first use.
    static std::array<SysRgb, 16> colours = [] {
        std::array<SysRgb, 16> c{};
        const SysRgb face = sysFromQColor(QGuiApplication::palette().color(QPalette::Button));
        for (size_t i = 2; i < c.size(); ++i)
            c[i] = face;
        return c;
    }();
    return colours;
}

std::optional<SysRgb> QtDialogs::pickColor(SysRgb initial, QWidget* parent)
{
    std::array<SysRgb, 16>& custom = customColours();
    // The stored list is pushed into Qt before the dialog opens and read back after it closes,
    // even on cancel, so custom colours edited in a cancelled dialog are kept.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, sysToQColor(custom[size_t(i)]));
    const QColor c = QColorDialog::getColor(sysToQColor(initial), parent);
    for (int i = 0; i < 16; ++i)
        custom[size_t(i)] = sysFromQColor(QColorDialog::customColor(i));
    // An invalid colour means the dialog was cancelled.
    if (!c.isValid())
        return std::nullopt;
    return sysFromQColor(c);
}

std::optional<QString> QtDialogs::inputText(const QString& title, const QString& prompt,
                                            const QString& initial, QWidget* parent)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
    // `ok` is false only on cancel, so an accepted empty text still comes back as an empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

bool QtDialogs::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

int Dialogs::runModal(QDialog& dialog)
{
    // The default runs a real modal event loop.
    return dialog.exec();
}

bool Dialogs::pageSetup(QPageLayout& layout, const QString& printerName, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // An empty printer name selects PDF output instead of a named printer.
    if (printerName.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(printerName);
    // The caller's layout is set on the printer before the dialog opens. It is copied back only on
    // Accept, so `layout` is untouched on cancel.
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout = printer.pageLayout();
    return true;
}
