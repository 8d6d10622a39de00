/*
 * Supplies the program's icon, compiled in as XPM lines, and its version record, both as static
 * data.
 */
#include "resources/Resource.h"
#include "resources/Resources.h"

namespace {
#include "pairo.xpm"
} // namespace

const char* const* FindIconResource(unsigned id)
{
    return id == IDR_MAINFRAME ? pairo_xpm : nullptr;
}

const VersionResource& GetVersionResource()
{
    // Numeric and text versions are separate literals, so change them together.
    static const VersionResource version{
        {1, 0, 0, 0}, {1, 0, 0, 0}, 0x0411, 0x04B0, true,
        "Harrow Works.", "ペアロ", "1, 0, 0, 0", "PAIRO", "PAIRO.EXE", "ペアロ", "1, 0, 0, 0", "19970905",
    };
    return version;
}
