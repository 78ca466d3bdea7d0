#pragma once
// The tool-options bar: the strip under the command toolbar that shows the
// current tool's icon and name and the option controls of that tool (line
// style and width, corner rounding, fill style, zoom buttons, text and font
// settings, the image brushes' size and exposure). It keeps the per-tool
// brush settings, stores its values in the settings store and raises
// signals that the main window turns into calls on the active document.
//
// Setting a value from code ("let") raises nothing, except TextString,
// which raises TextControlChange as a typed change would.

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

class CtlScroll;
class QComboBox;
class QTextEdit;
class Settings;
class ToolbarImg;

class UserToolbar : public QWidget {
    Q_OBJECT
public:
    // Reads the stored values (start); `imagesFolder` ends with a separator.
    UserToolbar(Settings& settings, const QString& imagesFolder, QWidget* parent = nullptr);

    // The bar's height: 525 twips.
    static constexpr int kHeight = 35;

    // ---- tool switch and painting               (controls/UserToolbar.cpp)
    void ToolVisible(int tool);
    void Painting(const QImage& image, int tool);
    void PaintSplit(int x);
    // The name shown after the tool's icon; empty for ids without one.
    static QString toolName(int tool);
    int currentTool() const { return m_tool; }

    // ---- line, corner, fill, zoom                (controls/UserToolbarValues.cpp)
    float LineWidthValue() const;
    void setLineWidthValue(float width);
    qint32 RoundSizeValue() const;
    void setRoundSizeValue(qint32 size);
    // The pressed line style button: 0 solid, 1 dash, 2 dash-dot, 3 dot.
    qint32 LineStyle() const;
    void setLineStyle(qint32 button);
    void EnabledLineStyle(bool b);
    void EnabledZoomTool(bool b);
    void EnabledFillTool(bool b);
    void EnabledSortTool(bool b);
    void EnabledAlignTool(bool b1, bool b2);
    void VisibleAlignTool(bool b);
    // The fill strip's pressed button as a tool code (10 solid, 16 gradient).
    qint32 FloodFillStyle() const;
    void FloodFillPress(int style, bool pressed);
    int PatternFrmLeft() const;
    // The zoom strip's pressed button as a tool code (12 in, 18 out).
    qint32 ZoomStyle() const;
    void ZoomPress(int style, bool pressed);
    bool isZoomPath() const;
    int ZoomListValue() const;
    void setZoomListValue(int value);
    int AlignNo() const;
    int Postion() const;
    bool SortButtonPress() const;

    // ---- text settings                           (controls/UserToolbarValues.cpp)
    QString TextString() const;
    void setTextString(const QString& text);
    QString FontNameString() const;
    void setFontNameString(const QString& family);
    void setFontChangeNoRefresh(bool on) { m_fontChangeNoRefresh = on; }
    qint32 FontSizeValue() const;
    void setFontSizeValue(qint32 size);
    // 3 bold and italic, 1 bold, 2 italic, 0 neither.
    qint32 FontToolID() const;
    // 0 left, 1 centre, 2 right.
    qint32 TextAlignStyle() const { return m_textAlignStyle; }
    void EnabledFontTool(bool b);
    void PressDownFontTool(int index, bool pressed);
    bool FontPressDownIs(int index) const;
    void TextControlActive();
    int TextImportControlLeft() const;
    void LoadFontCollections();

    // ---- image brushes                           (controls/UserToolbarBrush.cpp)
    // Per-tool brush size and exposure, stored by tool.
    enum ImageTool { kLight, kBurn, kSoft, kSharp, kEraser, kBrushTools };
    // get: the value now in the slider; let: into the slider and stored.
    int brushSizeValue(ImageTool t) const;
    void setBrushSizeValue(ImageTool t, int v);
    int exposureValue(ImageTool t) const;
    void setExposureValue(ImageTool t, int v);
    int storedBrushSize(ImageTool t) const { return m_brushSize[size_t(t)]; }
    int storedExposure(ImageTool t) const { return m_exposure[size_t(t)]; }
    int LightBrushSizeValue() const { return brushSizeValue(kLight); }
    void setLightBrushSizeValue(int v) { setBrushSizeValue(kLight, v); }
    int LightExposureSizeValue() const { return exposureValue(kLight); }
    void setLightExposureSizeValue(int v) { setExposureValue(kLight, v); }
    int BurnBrushSizeValue() const { return brushSizeValue(kBurn); }
    void setBurnBrushSizeValue(int v) { setBrushSizeValue(kBurn, v); }
    int BurnExposureSizeValue() const { return exposureValue(kBurn); }
    void setBurnExposureSizeValue(int v) { setExposureValue(kBurn, v); }
    int SoftBrushSizeValue() const { return brushSizeValue(kSoft); }
    void setSoftBrushSizeValue(int v) { setBrushSizeValue(kSoft, v); }
    int SoftExposureSizeValue() const { return exposureValue(kSoft); }
    void setSoftExposureSizeValue(int v) { setExposureValue(kSoft, v); }
    int SharpBrushSizeValue() const { return brushSizeValue(kSharp); }
    void setSharpBrushSizeValue(int v) { setBrushSizeValue(kSharp, v); }
    int SharpExposureSizeValue() const { return exposureValue(kSharp); }
    void setSharpExposureSizeValue(int v) { setExposureValue(kSharp, v); }
    int EraserBrushSizeValue() const { return brushSizeValue(kEraser); }
    void setEraserBrushSizeValue(int v) { setBrushSizeValue(kEraser, v); }
    int EraserExposureSizeValue() const { return exposureValue(kEraser); }
    void setEraserExposureSizeValue(int v) { setExposureValue(kEraser, v); }
    int BrushType() const { return m_brushType; }
    int EraserBrushType() const { return m_eraserBrushType; }
    // The image tool a tool code stores its pair under (40 Light, 41 Burn,
    // 42 Sharp, 43 Soft, 13 and 44 Eraser); nothing for other codes.
    static bool brushToolOf(int tool, ImageTool& out);

    // ---- start and close                         (controls/UserToolbarValues.cpp)
    // Writes the stored values, as the bar does when the program closes.
    void writeSettings();

    // The child controls, for the main window's placing and for tests.
    ToolbarImg* ToolBarLineStyle() const { return m_lineStyle; }
    CtlScroll* LineWidth() const { return m_lineWidth; }
    CtlScroll* RoundScroll() const { return m_roundScroll; }
    ToolbarImg* ToolbarZoom() const { return m_zoom; }
    ToolbarImg* ToolbarFill() const { return m_fill; }
    ToolbarImg* FontStyle() const { return m_fontStyle; }
    CtlScroll* FontSizeScroll() const { return m_fontSize; }
    QComboBox* FontCollection() const { return m_fontList; }
    QTextEdit* TextControl() const { return m_text; }
    ToolbarImg* BrushTool() const { return m_brushTool; }
    CtlScroll* BrushSize() const { return m_brushSize_; }
    CtlScroll* ExposureValue() const { return m_exposure_; }
    ToolbarImg* ToolbarSort() const { return m_sort; }
    ToolbarImg* SnapToolbar() const { return m_snap; }
    QComboBox* ZoomList() const { return m_zoomList; }

signals:
    void ZoomMouseDown();
    void StyleMouseUP();
    void SortMouseUP();
    void SnapMouseUP();
    void FillMouseUP();
    void BrushMouseDown();
    void TextControlMouseDown();
    void FontStyleUp();
    void FontSizeChange();
    void FontCollChange();
    void TextControlChange();
    void PathWidthChange();
    void RoundSizeChange();
    void ZoomListChange();
    void BrushSizeChange();
    void ExposureValueChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildStrips();
    void buildSliders();
    void connectStrips();
    void connectSliders();
    void arrange();
    void startValues();
    void hideAll();
    void showBrushGroup(int tool);
    // A slider released or typed into: the value limits, then the event.
    void sliderSettled(CtlScroll* slider, bool typed);
    void brushTypePressed();
    // The strip's pressed button among `count`, -1 when none.
    static int pressedOf(const ToolbarImg* strip, int count);
    static void pressOnly(ToolbarImg* strip, int index);
    static void enableButtons(ToolbarImg* strip, int from, int to, bool b);

    Settings& m_settings;
    QString m_images;
    ToolbarImg* m_lineStyle = nullptr;
    CtlScroll* m_lineWidth = nullptr;
    CtlScroll* m_roundScroll = nullptr;
    ToolbarImg* m_zoom = nullptr;
    ToolbarImg* m_fill = nullptr;
    ToolbarImg* m_fontStyle = nullptr;
    CtlScroll* m_fontSize = nullptr;
    QComboBox* m_fontList = nullptr;
    QTextEdit* m_text = nullptr;
    ToolbarImg* m_brushTool = nullptr;
    CtlScroll* m_brushSize_ = nullptr;
    CtlScroll* m_exposure_ = nullptr;
    ToolbarImg* m_sort = nullptr;
    ToolbarImg* m_snap = nullptr;
    QComboBox* m_zoomList = nullptr;

    QImage m_background;   // the bar as Painting drew it last
    std::array<int, kBrushTools> m_brushSize{30, 30, 30, 30, 30};
    std::array<int, kBrushTools> m_exposure{1, 1, 1, 1, 1};
    int m_brushType = 0;
    int m_eraserBrushType = 0;
    int m_alignNo = 0;
    qint32 m_textAlignStyle = 0;
    int m_tool = 0;
    bool m_fontChangeNoRefresh = false;
};
