#pragma once

#include "resources/ResourceTypes.h"

// Look-ups into the program's resources. Each returns null when the resource is missing.

const char* FindResourceString(unsigned id);
const MenuResource* FindMenuResource(unsigned id);
const AccelResource* FindAccelResource(unsigned id);
const DialogResource* FindDialogResource(unsigned id);
// An icon as XPM lines (the form QPixmap reads from memory).
const char* const* FindIconResource(unsigned id);
const VersionResource& GetVersionResource();
// The name of a command, indicator or string identifier ("ID_INDICATOR_NUM"), or null.
const char* FindSymbolName(unsigned id);
