/*
 * Converts the dialog's system-RGB choice to ARGB with alpha 255; a cancel passes through as
 * nullopt.
 */
#include "colour/PickSystemColour.h"

#include "platform/Dialogs.h"

std::optional<Argb> PickSystemColour(Dialogs& dialogs, QWidget* owner, SysRgb initial)
{
    const std::optional<SysRgb> chosen = dialogs.pickColor(initial, owner);
    if (!chosen)
        return std::nullopt;
    return argbFromRgb(*chosen, 255);
}
