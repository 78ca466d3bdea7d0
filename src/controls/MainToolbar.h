#pragma once
// The main window's command toolbar as it is saved: 25 definitions (buttons
// and separators), icon names, caption font, colours and icon size, in the
// property keys Toolbars::ReadProperties takes.
//
//   Toolbars* bar = new Toolbars(ws.dialogs(), this);
//   bar->ReadProperties(mainToolbarProperties());

#include <QStringList>
#include <QVariantMap>

// The icon file names, one per button position ("1" for a separator).
QString mainToolbarFiles();

// The 25 "BUTA" definition strings in order.
QStringList mainToolbarDefinitions();

// The icon strip ("IMG"): the compiled-in toolbar pictures in button order.
QByteArray mainToolbarIconStrip();

// The whole property bag.
QVariantMap mainToolbarProperties();
