/*
 * Builds the export dialog and manages its lifetime. The constructor lays out the controls, then
 * loads the stored choices into them. The destructor stores the choices again, but Form_Unload
 * does this only once, even after done() has run. run keeps the dialog on the stack for the whole
 * modal run. Combo and check box changes redraw the preview, and OK passes the chosen file to
 * exportTo.
 */
#include "app/FrmExport.h"

#include "app/Pictures.h"
#include "app/Workspace.h"
#include "document/frmDocument.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>


FrmExport::FrmExport(Workspace& ws, frmDocument& doc, QWidget* parent)
    : QDialog(parent), m_ws(ws), m_doc(doc)
{
    setWindowTitle(QStringLiteral("Export"));
    buildControls();
    // Form_Load needs the widgets built above. The indexes and checks it sets already reach
    // refreshPreview through the connections made in buildControls.
    Form_Load();
}

FrmExport::~FrmExport()
{
    // If done() has already stored the settings, the m_unloaded flag makes this call do nothing.
    Form_Unload();
}

void FrmExport::run(Workspace& ws, frmDocument& doc, QWidget* parent)
{
    FrmExport dialog(ws, doc, parent);
    ws.dialogs().runModal(dialog);
}

QString FrmExport::exportFilter()
{
    // Descriptions and patterns alternate, split by '|'. exportTo reads the chosen index as the
    // 1-based position of a pair here, with ICO as 1 and the multi-page TIFF as 9. FilterEntry and
    // kFirstExtension follow the same order, so none of the three can be reordered alone. Both
    // TIFF rows give .tif, and only the ninth exports one page per layer.
    return QStringLiteral("ICO Windows Icon File (*.ICO)|*.ico"
                          "|PNG Portable Network Graphics (*.PNG)|*.png"
                          "|JPEG Files (*.JPG;*.JPEG)|*.jpg;*.jpeg"
                          "|BMP Windows Bitmap (*.BMP;*.DIB;*.RLE)|*.bmp;*.dib;*.rle"
                          "|EMF Windows Enhanced Metafile (*.EMF)|*.emf"
                          "|GIF CompuServe GIF (*.GIF)|*.gif"
                          "|TIFF Tag Image File Format (*.TIF;*.TIFF)|*.tif;tiff"
                          "|WMF Windows Metafile (*.WMF)|*.wmf"
                          "|TIFF Multi-page, one page per layer (*.TIF;*.TIFF)|*.tif;*.tiff");
}

void FrmExport::buildControls()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColor);
    setPalette(pal);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    // The decorative picture stands in a column of its own on the left.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    QPixmap pm;
    // If the resource does not load, the label stays empty and the dialog works the same.
    if (pm.loadFromData(pictureResource(QStringLiteral("EXPORT"))))
        picture->setPixmap(pm);
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(picture, 0, 0, 10, 1);
    auto* title = new QLabel(QStringLiteral("Export Icon..."), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    grid->addWidget(title, 0, 1, 1, 2);
    m_comboSizes = new QComboBox(this);
    // The index is the size mode and is passed on as it is. Form_Load clamps it to these two
    // items, and refreshPreview and exportTo give it to the document.
    m_comboSizes->addItems({QStringLiteral("Only image size"), QStringLiteral("Page size")});
    m_comboQuality = new QComboBox(this);
    // The order matters: ComboQuality_Click maps index 1 to mode 1, 3 to 2, 4 to 6 and any other
    // index to 5.
    m_comboQuality->addItems({QStringLiteral("Defalut"), QStringLiteral("Low quality"), QStringLiteral("Nearest neighbor"),
                              QStringLiteral("High quality"), QStringLiteral("High bilinear quality")});
    m_comboGIF = new QComboBox(this);
    m_comboGIF->addItems({QStringLiteral("Adaptive"), QStringLiteral("Web safe")});
    auto* sizesLabel = new QLabel(QStringLiteral("&Sizes:"), this);
    sizesLabel->setBuddy(m_comboSizes);
    auto* qualityLabel = new QLabel(QStringLiteral("&Interpolations:"), this);
    qualityLabel->setBuddy(m_comboQuality);
    auto* gifLabel = new QLabel(QStringLiteral("&GIF Optimal:"), this);
    gifLabel->setBuddy(m_comboGIF);
    m_smoothCheck = new QCheckBox(QStringLiteral("S&mooth"), this);
    m_transCheck = new QCheckBox(QStringLiteral("&Transparent"), this);
    m_gifDither = new QCheckBox(QStringLiteral("GIF &Dither"), this);
    auto* note = new QLabel(QStringLiteral("* Unavailability within JPG and BMP formats."), this);
    note->setStyleSheet(QStringLiteral("color: red"));
    grid->addWidget(sizesLabel, 1, 1);
    grid->addWidget(m_comboSizes, 1, 2);
    grid->addWidget(qualityLabel, 2, 1);
    grid->addWidget(m_comboQuality, 2, 2);
    grid->addWidget(m_smoothCheck, 3, 2);
    grid->addWidget(m_transCheck, 4, 2);
    grid->addWidget(note, 5, 1, 1, 2);
    grid->addWidget(gifLabel, 6, 1);
    grid->addWidget(m_comboGIF, 6, 2);
    grid->addWidget(m_gifDither, 7, 2);
    // These stay hidden, yet Form_Load and Form_Unload still read and store their values, and
    // exportTo passes them on.
    gifLabel->hide();
    m_comboGIF->hide();
    m_gifDither->hide();
    m_previewNote = new QLabel(this);
    grid->addWidget(m_previewNote, 8, 1, 1, 2);
    auto* scroll = new QScrollArea(this);
    // refreshPreview resizes this label to the composed strip, so the area scrolls once the strip
    // is larger than 420 by 280.
    m_preview = new QLabel(scroll);
    scroll->setWidget(m_preview);
    scroll->setMinimumSize(420, 280);
    grid->addWidget(scroll, 0, 3, 10, 1);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    grid->addWidget(m_ok, 9, 1);
    grid->addWidget(m_cancel, 9, 2);
    // activated fires only for a user choice. The preview's own redraw maps the quality again, so
    // the order of the two handlers makes no difference.
    connect(m_comboQuality, &QComboBox::activated, this, [this] { ComboQuality_Click(); });
    connect(m_smoothCheck, &QCheckBox::clicked, this, [this] { SmoothCheck_Click(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // currentIndexChanged and toggled also fire on changes made in code, so the values Form_Load
    // sets redraw the preview too.
    for (QComboBox* c : {m_comboSizes, m_comboQuality})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { refreshPreview(); });
    for (QCheckBox* c : {m_smoothCheck, m_transCheck})
        connect(c, &QCheckBox::toggled, this, [this] { refreshPreview(); });
}
