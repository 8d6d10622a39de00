#pragma once

#include "platform/Profile.h"

struct WindowPos {
    int x;
    int y;
};

// Xpos, then Ypos, each taken as a signed int (a window left of the screen stores a
// negative edge).
WindowPos ReadWindowPos(IProfile& profile);
// Moves the stored place so that the 510 by 300 window fits on a screenW by screenH
// screen, then to no less than 0 on either axis. On a screen narrower (lower) than the
// window it starts at 0 and reaches past the far edge.
WindowPos ClampWindowPos(WindowPos stored, int screenW, int screenH);
// Xpos, then Ypos, as given (unclamped).
void WriteWindowPos(IProfile& profile, WindowPos pos);
