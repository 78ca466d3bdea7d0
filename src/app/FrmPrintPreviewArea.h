#pragma once
// The preview surface of the print dialog ("PrintPre"): paints through the
// dialog and hands it the mouse and the arrow keys.

#include <QWidget>

class FrmPrint;

class PrintPreviewArea : public QWidget {
public:
    PrintPreviewArea(FrmPrint& owner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    FrmPrint& m_owner;
};
