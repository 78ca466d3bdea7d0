#pragma once
// The system colour dialog as the program uses it: preset with a colour in
// system RGB, showing the process-wide custom colours, giving the chosen
// colour as opaque ARGB, or nothing when cancelled.

#include "platform/Colors.h"

#include <optional>

class Dialogs;
class QWidget;

std::optional<Argb> PickSystemColour(Dialogs& dialogs, QWidget* owner, SysRgb initial);
