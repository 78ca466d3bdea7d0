/*
 * A frameless tool window around a plain text box. Key releases in the box copy its text and raise
 * TextTyped, and setTexts fills the box from outside. The window's size is read from the settings
 * in twips when it is made. It is written back once, on closing or destruction, whichever comes
 * first.
 */
#include "tools/FrmTextType.h"

#include "platform/Settings.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSizeGrip>

#include <algorithm>

namespace {
const QString kWidthValue = QStringLiteral("FrmTextImportWidth");
const QString kHeightValue = QStringLiteral("FrmTextImportHeight");
} // namespace

FrmTextType::FrmTextType(Settings& settings, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_settings(settings)
{
    // Closing also deletes the window, so the destructor follows closeEvent; m_unloaded keeps the
    // size from being written twice.
    setAttribute(Qt::WA_DeleteOnClose, true);
    m_box = new QPlainTextEdit(this);
    m_box->setLineWrapMode(QPlainTextEdit::NoWrap);   // both scroll bars, as lines are typed
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_box->installEventFilter(this);
    m_grip = new QSizeGrip(this);
    // Whole pixels up, so that the size written back is never below the minimum.
    const auto pixels = [](int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; };
    // 4000 twips round up to 267 pixels, which write back as 4005; 3000 gives exactly 200.
    setMinimumSize(pixels(kMinWidthTwips), pixels(kMinHeightTwips));
    // A stored size below the minimum (or none) gives the minimum.
    resize(pixels(std::max(m_settings.readLong(kWidthValue), kMinWidthTwips)),
           pixels(std::max(m_settings.readLong(kHeightValue), kMinHeightTwips)));
}

FrmTextType::~FrmTextType()
{
    Form_Unload();
}

void FrmTextType::setTexts(const QString& text)
{
    m_texts = text;
    // setPlainText clears the box's undo history, so it runs only when the text differs; it raises
    // no key release, hence no TextTyped.
    if (m_box->toPlainText() != text)
        m_box->setPlainText(text);
}

bool FrmTextType::eventFilter(QObject* watched, QEvent* event)
{
    // Only key releases count: a change made without the keyboard is passed on with the next key.
    if (watched == m_box && event->type() == QEvent::KeyRelease) {
        m_texts = m_box->toPlainText();
        emit TextTyped(m_texts);
    }
    return QWidget::eventFilter(watched, event);
}

void FrmTextType::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the frame around the box reaches the window itself.
    if (event->button() == Qt::LeftButton)
        close();
}

void FrmTextType::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(QColor(150, 150, 150));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void FrmTextType::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Inset by kMargin on every side, never below 1 pixel; a 267-pixel window gives a 247-pixel
    // box.
    m_box->setGeometry(kMargin, kMargin, std::max(1, width() - 2 * kMargin),
                       std::max(1, height() - 2 * kMargin));
    const QSize grip = m_grip->sizeHint();
    m_grip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
    // Raised so the grip stays above the box where the two overlap.
    m_grip->raise();
}

void FrmTextType::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

void FrmTextType::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_settings.writeLong(kWidthValue, width() * kTwipsPerPixel);
    m_settings.writeLong(kHeightValue, height() * kTwipsPerPixel);
}
