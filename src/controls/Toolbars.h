#pragma once
// The command toolbar: a self-drawn strip of icon buttons, separators and
// captions built from definition strings.
//
// Button definition ("BUTA" strings), eight comma-separated fields:
//   number (1-based), kind ("Y" button, "1" separator), caption, second name,
//   tip, type (1 toggle, 0 plain), enabled (-1 / 0), menu item count.
// Menu item definition ("MUTA" strings), five fields:
//   number (1-based), caption, second text, enabled (-1 / 0), visible (-1 / 0).
//
// The buttons are numbered from 1 at every interface. The control hot-tracks
// the enabled button under the pointer by laying a transparent label over it
// (the label carries the tip and takes the presses), and raises one `Release`
// per mouse release with the hovered button's number.

#include "platform/Colors.h"

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <optional>
#include <vector>

class Dialogs;

class QTimer;

class Toolbars : public QWidget {
    Q_OBJECT
public:
    struct MenuItem {
        int number = 1;          // 1-based, kept equal to the position
        QString caption;
        QString secondText;
        bool enabled = true;
        bool visible = true;
    };
    struct Button {
        int number = 1;
        bool separator = false;
        QString caption;         // drawn right of the icon; empty: icon only
        QString secondName;      // kept, not drawn
        QString tip;
        int type = 0;            // 1: toggle button
        bool enabled = true;
        bool pressed = false;    // toggle state
        bool mouseDown = false;
        std::vector<MenuItem> menus;
        QRect rect;              // from the last layout
    };

    // Item and button numbers above this are refused; so is a 102nd menu item.
    static constexpr int kMaxNumber = 100;
    static constexpr int kMaxMenuItems = 101;
    // 660 twips at 15 twips to the pixel.
    static constexpr int kDefaultHeight = 44;
    // Hover-leave check interval (ms).
    static constexpr int kLeaveInterval = 50;

    explicit Toolbars(Dialogs& dialogs, QWidget* parent = nullptr);
    ~Toolbars() override;

    // ---- saved properties (the keys ENB, BackColor, DEC, BC, FONT, FCOL, STY,
    // ISW, ISH, FILE, BUTAn, MUTAmj, IMG); missing keys take their defaults.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    // ---- buttons (indexes 1-based; out-of-range indexes are ignored)
    void SetButtonCaptions(int index, const QString& caption);
    void SetButtonToolTip(int index, const QString& tip);
    void SetButtonEnable(int index, bool enabled);
    bool GetButtonEnable(int index) const;
    void SetButtonPressState(int index, bool pressed);
    bool GetButtonPressState(int index) const;

    // ---- menus
    // Appends when menuIndex equals the item count (or the button has none);
    // otherwise inserts so that the new item takes number menuIndex and the
    // later items move up. A bad index shows "Error menu index." and leaves
    // the menu as it was.
    void AddButtonMenus(int index, int menuIndex, const QString& caption, bool enabled, bool visible);
    void ChangeMenuState(int index, const QString& captionToFind, const QString& newCaption,
                         bool enabled, bool visible);
    // Every menu item, button after button, as its five-field string.
    void GetMenus(QStringList& array) const;

    // ---- definitions
    QStringList ButtonArray() const;
    void setButtonArray(const QStringList& definitions);
    // Menu strings in the order GetMenus writes them: each button takes as
    // many as its definition's menu count says.
    void setMenuArray(const QStringList& menus);

    // ---- properties
    int ButtonCounts() const { return int(m_buttons.size()); }
    int Direction() const { return m_direction; }
    void setDirection(int d);
    int Styles() const { return m_style; }
    void setStyles(int s);
    int IcoSizeW() const { return m_iconW; }
    void setIcoSizeW(int w);
    int IcoSizeH() const { return m_iconH; }
    void setIcoSizeH(int h);
    // The caption font is the widget's own font (QWidget::setFont sets it).
    QFont Font() const { return font(); }
    QString fontname() const { return font().family(); }
    void setfontname(const QString& family);
    int FontSize() const { return font().pointSize(); }
    void setFontSize(int points);
    SysRgb FontColor() const { return m_fontColor; }
    void setFontColor(SysRgb c);
    SysRgb BackColor() const { return m_backColor; }
    void setBackColor(SysRgb c);
    bool Enabled() const { return isEnabled(); }
    // The icon strip: one ISW x ISH cell per button position, as PNG bytes.
    QByteArray nImage() const;
    void setnImage(const QByteArray& bytes);
    // The icon file list, one name per button, "1" for a separator slot.
    // Setting it loads each icon from the compiled-in toolbar pictures; a
    // missing picture leaves an empty cell.
    QString AddImage() const { return m_files; }
    void setAddImage(const QString& files);
    QImage buttonIcon(int index) const;

    void RefreshWidth(int width);
    void RefreshGO();
    int ButtonIndex() const { return m_hover + 1; }
    void setButtonIndex(int index);
    int refTopValue() const;
    // The last chosen menu text; reading it clears it.
    QString MenuClick();

    // ---- for the owner and for tests
    const Button* button(int index) const;
    QRect buttonRect(int index) const;
    QWidget* hoverLabel() const;
    QMenu* activeMenu() const { return m_menu; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Mouse buttons as 1 left, 2 right, 4 middle; shift as 1 Shift, 2 Ctrl, 4 Alt.
    void Click(int button);
    void Press(int button);
    void Move(int mouseButton, int shift, int x, int y);
    void Release(int button, int mouseButton, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ToolbarHoverLabel;
    void labelPressed(QMouseEvent* event);
    void labelReleased(QMouseEvent* event);
    void labelMoved(QMouseEvent* event);
    void pointerMovedTo(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void leaveTick();
    void clearHover();
    void updateHover(const QPoint& pos);
    QWidget* makeHoverLabel();
    void popMenu(int index);
    void menuClosed();

    // Layout and drawing (ToolbarsPaint.cpp).
    void layoutButtons();
    void layoutHorizontal();
    void layoutVertical();
    void paintGrip(QPainter& p) const;
    void paintButton(QPainter& p, int index) const;
    void paintFrame(QPainter& p, const QRect& r, bool down) const;
    void loadStyleImages();

    Button parseButton(const QString& definition) const;
    static QString buttonString(const Button& b);
    static std::optional<MenuItem> parseMenu(const QString& definition);
    static QString menuString(const MenuItem& m);
    Button* at(int index);
    void rebuildAfterChange();

    Dialogs& m_dialogs;
    std::vector<Button> m_buttons;
    std::vector<QImage> m_icons;   // per button position
    QString m_files;
    int m_direction = 0;
    int m_style = 0;
    int m_iconW = 24;
    int m_iconH = 24;
    SysRgb m_fontColor = 0;
    SysRgb m_backColor;
    int m_hover = -1;
    QPoint m_lastPos;
    QImage m_styleHover;
    QImage m_styleDown;
    QWidget* m_label = nullptr;
    QTimer* m_leaveTimer = nullptr;
    QPointer<QMenu> m_menu;
    int m_menuButton = -1;
    bool m_menuJustUsed = false;
    QString m_menuClick;
};

// An icon strip as PNG bytes: the icons side by side in cells of `cell`
// pixels, empty cells transparent.
QByteArray iconStripBytes(const std::vector<QImage>& icons, QSize cell);

