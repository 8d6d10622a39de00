#include "settings/WindowPos.h"

#include "settings/SettingsKeys.h"

#include <cstdint>

namespace {

// In 64 bits: a stored edge near INT_MAX plus the window size would overflow an int,
// and a wrapped sum would leave the window far off the screen.
int ClampEdge(int stored, int size, int screen)
{
    std::int64_t edge = stored;
    if (edge + size > screen)
        edge = static_cast<std::int64_t>(screen) - size;
    if (edge <= 0)
        edge = 0;
    return static_cast<int>(edge); // 0 to max(stored, screen - size): fits
}

} // namespace

WindowPos ReadWindowPos(IProfile& profile)
{
    WindowPos pos;
    pos.x = static_cast<int>(profile.GetProfileInt(kSectionSettings, kKeyXpos, kDefXpos));
    pos.y = static_cast<int>(profile.GetProfileInt(kSectionSettings, kKeyYpos, kDefYpos));
    return pos;
}

WindowPos ClampWindowPos(WindowPos stored, int screenW, int screenH)
{
    return {ClampEdge(stored.x, kWindowWidth, screenW), ClampEdge(stored.y, kWindowHeight, screenH)};
}

void WriteWindowPos(IProfile& profile, WindowPos pos)
{
    profile.WriteProfileInt(kSectionSettings, kKeyXpos, pos.x);
    profile.WriteProfileInt(kSectionSettings, kKeyYpos, pos.y);
}
