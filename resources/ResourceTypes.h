#pragma once

#include <vector>

// The shapes of the resource data. Texts are UTF-8.

struct MenuItemResource {
    const char* text = nullptr;   // null: a separator
    unsigned id = 0;              // 0 for a pop-up or a separator
    const char* name = nullptr;   // the identifier's name, e.g. "ID_APP_EXIT"
    std::vector<MenuItemResource> popup;  // the items of a pop-up
};

struct MenuResource {
    unsigned id;
    std::vector<MenuItemResource> items;  // the top level: pop-ups
};

struct AccelEntry {
    unsigned flags;  // FVIRTKEY with FSHIFT, FCONTROL, FALT
    unsigned key;    // virtual-key code
    unsigned id;     // command
};

struct AccelResource {
    unsigned id;
    std::vector<AccelEntry> entries;
};

// One control of a dialog template; place and size in dialog units.
struct DialogItemResource {
    const char* windowClass;   // "STATIC", "BUTTON", "COMBOBOX", "EDIT", "msctls_updown32"
    unsigned id;
    const char* name;
    const char* text;          // for an SS_ICON static: the icon's resource id as text
    int x, y, cx, cy;
    unsigned long style;
    std::vector<const char*> initItems;  // combo-box initialisation data
};

struct DialogResource {
    unsigned id;
    const char* name;
    const char* caption;
    int x, y, cx, cy;
    unsigned long style;
    const char* fontFace;
    int pointSize;
    std::vector<DialogItemResource> items;  // in template order (the keyboard order)
};

struct VersionResource {
    unsigned short fileVersion[4];
    unsigned short productVersion[4];
    unsigned short language;  // 0x0411
    unsigned short codePage;  // 0x04B0
    bool specialBuild;        // VS_FF_SPECIALBUILD
    const char* companyName;
    const char* fileDescription;
    const char* fileVersionText;
    const char* internalName;
    const char* originalFilename;
    const char* productName;
    const char* productVersionText;
    const char* specialBuildText;
};
