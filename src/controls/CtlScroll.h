#pragma once
// A captioned slider with an editable value box on a 0 to 255 scale (the
// colour sliders and the size sliders of the tool options bar).
//
// The value follows the value box: whatever changes its text (typing,
// dragging, setColorValue) runs one value change, which moves the thumb and
// raises `valueChanged`. Typing is not clamped; dragging is.

#include <QImage>
#include <QRectF>
#include <QWidget>

class QLineEdit;

class CtlScroll : public QWidget {
    Q_OBJECT
public:
    explicit CtlScroll(QWidget* parent = nullptr);

    // The folder "Scroll.png" (the thumb) is read from by StartPaint.
    void setImagesFolder(const QString& folder) { m_imagesFolder = folder; }

    int ColorValue() const { return m_colorValue; }
    void setColorValue(int value);
    QString NormalCaption() const { return m_normalCaption; }
    void setNormalCaption(const QString& caption);
    bool NoCaption() const { return m_noCaption; }
    void setNoCaption(bool noCaption);
    int CaptionFontSize() const { return m_captionFontSize; }
    void setCaptionFontSize(int points);
    QString CaptionFont() const { return m_captionFont; }
    void setCaptionFont(const QString& family);

    // Loads the thumb picture, lets the thumb be drawn and runs the value change.
    void StartPaint();

    QWidget* ScrollBG() const { return m_track; }
    QLineEdit* ValueCap() const { return m_valueBox; }
    // Left edge of the 16 x 16 thumb inside the track box, in pixels.
    double thumbX() const { return m_thumbX; }

    // The track box is 132 x 15 px; the value box sits at the right edge.
    static constexpr int kTrackWidth = 132;
    static constexpr int kTrackHeight = 15;

signals:
    void valueChanged();
    void released(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void typed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ScrollTrack;
    void runValueChange();
    void paintTrack(QPainter& p) const;
    void trackPressed(QPointF pos);
    void trackMoved(QPointF pos);
    void trackReleased(QMouseEvent* event);

    QWidget* m_track = nullptr;
    QLineEdit* m_valueBox = nullptr;
    QString m_imagesFolder;
    QImage m_trackBitmap;   // compiled-in "SCROLLA"; null draws a plain track
    QImage m_thumb;
    int m_colorValue = 1;
    double m_thumbX = 0;
    QRectF m_thumbRect;
    bool m_dragging = false;
    bool m_ready = false;
    QString m_normalCaption;
    bool m_noCaption = false;
    int m_captionFontSize = 8;
    QString m_captionFont = QStringLiteral("Tahoma");
};
