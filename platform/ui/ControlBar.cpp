#include "platform/ui/ControlBar.h"

bool CControlBar::IsBarVisible() const
{
    return GetWidget() != nullptr && !GetWidget()->isHidden();
}
