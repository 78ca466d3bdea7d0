#pragma once
// Helpers for the print dialog tests: its controls by name and caption, and
// the spin bar's upper arrow clicked as a user would.

#include "app/FrmPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

template <typename W>
W* child(QDialog& d, const char* name)
{
    return d.findChild<W*>(QLatin1String(name));
}

inline QPushButton* printButton(QDialog& d, const QString& caption)
{
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

inline void clickSpinUp(QDialog& d)
{
    auto* bar = child<QScrollBar>(d, "sbCopies");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
}

// Replaces a box's text by typing, as the user would after selecting it all.
inline void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
