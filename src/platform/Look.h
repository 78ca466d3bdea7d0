#pragma once
// The look shared by panels and controls: one face colour and one font family.

#include <QColor>
#include <QString>

inline const QColor kPanelColor(230, 230, 230);
inline const QString kPanelFont = QStringLiteral("Verdana");
