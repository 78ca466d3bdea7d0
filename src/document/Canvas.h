#pragma once
// The drawing surface of a document window: a child widget that fills the
// window and shows a persistent picture. The document paints into that
// picture (a copy of its back buffer, then any feedback) and asks for it to
// be shown; the widget only puts the picture on the screen.
//
// It also forwards the pointer to the document: the wheel zooms, and press,
// move and release are offered as signals to the interaction code.

#include <QImage>
#include <QWidget>

class frmDocument;
class QMouseEvent;

class Canvas : public QWidget {
    Q_OBJECT
public:
    // Becomes a child of the document window, filling it, with the cursor
    // of the document's current tool.
    explicit Canvas(frmDocument& doc);

    // The surface's contents. Kept at the surface's size by fitPicture.
    QImage& picture() { return m_picture; }
    const QImage& picture() const { return m_picture; }
    // Takes a picture whole (cheap: the pixels are shared until drawn on).
    void setPicture(const QImage& picture) { m_picture = picture; }
    // Makes the picture `size` large; new pixels take `fill`.
    void fitPicture(QSize size, const QColor& fill);

    // The name of the cursor last applied for a tool.
    QString toolCursorName() const { return m_toolCursorName; }
    void applyToolCursor(int toolCode);

signals:
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    frmDocument& m_doc;
    QImage m_picture;
    QString m_toolCursorName;
    int m_wheelRest = 0;   // eighths of a degree not yet turned into a zoom step
};
