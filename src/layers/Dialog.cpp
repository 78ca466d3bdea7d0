#include "layers/Dialog.h"

#include "layers/LayersHost.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// Window layout in pixels. The picture stands 10 px above the note's top.
constexpr int kWidth = 400, kHeight = 150;
constexpr int kNoteLeft = 122, kNoteTop = 20, kNoteWidth = 265, kNoteHeight = 42;
constexpr int kPictureLeft = 10, kPictureSize = 100;

} // namespace

Dialog::Dialog(LayersHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setFixedSize(kWidth, kHeight);
    QPalette face = palette();
    face.setColor(QPalette::Window, kPanelColor);
    setPalette(face);
    setAutoFillBackground(true);

    m_note = new QLabel(this);
    m_note->setGeometry(kNoteLeft, kNoteTop, kNoteWidth, kNoteHeight);
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* nameLabel = new QLabel(QStringLiteral("Name:"), this);
    nameLabel->setGeometry(kNoteLeft, 72, 50, 20);
    m_textBox = new QLineEdit(this);
    m_textBox->setGeometry(kNoteLeft + 45, 70, kNoteWidth - 45, 22);
    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setGeometry(kWidth - 182, 112, 80, 26);
    m_ok->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancelButton->setGeometry(kWidth - 92, 112, 80, 26);

    connect(m_textBox, &QLineEdit::textChanged, this, [this](const QString& t) { m_text = t; });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_cancel = false;
        accept();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        m_cancel = true;
        reject();
    });
}

void Dialog::Form_Load()
{
    if (m_mode == kRenameLayer) {
        setWindowTitle(QStringLiteral("Rename Layer..."));
        m_picture = QImage(m_host.folders().imageFile(QStringLiteral("Layerrenbig.png")));
        m_note->setText(QStringLiteral("Please specify a new name for the current layer:"));
    } else {
        setWindowTitle(QStringLiteral("Add Shape to the Librarian"));
        m_picture = QImage(m_host.folders().imageFile(QStringLiteral("Shape.png")));
        m_note->setText(QStringLiteral("You are going to add the current Shape to the Shape Librarian. "
                                       "Please specify a name for this Shape:"));
    }
    m_textBox->setText(m_text);
    m_textBox->selectAll();
    m_textBox->setFocus();
}

void Dialog::showEvent(QShowEvent* event)
{
    Form_Load();
    QDialog::showEvent(event);
}

void Dialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPanelColor);
    if (!m_picture.isNull())
        p.drawImage(QRect(kPictureLeft, m_note->y() - 10, kPictureSize, kPictureSize), m_picture);
}

std::optional<QString> Dialog::askName(LayersHost& host, qint16 mode, const QString& initial, QWidget* parent)
{
    Dialog dialog(host, parent ? parent->window() : nullptr);
    dialog.setModal(true);
    dialog.setDialogSet(mode);
    dialog.setDefaultTextControlValue(initial);
    host.dialogs().runModal(dialog);
    if (dialog.Cancel())
        return std::nullopt;
    return dialog.Value();
}
