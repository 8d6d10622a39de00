#pragma once

// The platform's standard identifiers and window styles, shared by the resource data
// and the platform layer that builds windows from it.

enum : unsigned {
    ID_SEPARATOR = 0,
    IDC_STATIC = 0xFFFFFFFFu,  // -1: a control that is never looked up

    // Strings
    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,
    AFX_IDS_SAVEFILE = 61441,
    AFX_IDS_ALLFILTER = 61442,
    AFX_IDP_FAILED_TO_OPEN_DOC = 61697,
    AFX_IDP_FAILED_TO_SAVE_DOC = 61698,
    AFX_IDP_FAILED_TO_LAUNCH_HELP = 61703,
    AFX_IDP_PATH_NOT_FOUND = 61720,  // the save dialog's: a folder that is not there

    // Commands
    ID_FILE_SAVE_AS = 57604,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667,
    ID_DEFAULT_HELP = 57671,
    ID_VIEW_STATUS_BAR = 59393,
    ID_INDICATOR_NUM = 59138,

    // Child windows of a frame
    AFX_IDW_STATUS_BAR = 59393,
    AFX_IDW_PANE_FIRST = 59648,
};

// Window and control styles, with the bit values of the templates.
enum : unsigned long {
    WS_POPUP = 0x80000000ul,
    WS_CHILD = 0x40000000ul,
    WS_VISIBLE = 0x10000000ul,
    WS_CAPTION = 0x00C00000ul,
    WS_BORDER = 0x00800000ul,
    WS_VSCROLL = 0x00200000ul,
    WS_SYSMENU = 0x00080000ul,
    WS_GROUP = 0x00020000ul,
    WS_TABSTOP = 0x00010000ul,

    DS_SETFONT = 0x40ul,
    DS_MODALFRAME = 0x80ul,

    SS_ICON = 0x03ul,
    SS_LEFTNOWORDWRAP = 0x0Cul,
    SS_TYPEMASK = 0x1Ful,
    SS_NOPREFIX = 0x80ul,

    BS_PUSHBUTTON = 0x00ul,
    BS_DEFPUSHBUTTON = 0x01ul,
    BS_AUTOCHECKBOX = 0x03ul,
    BS_AUTORADIOBUTTON = 0x09ul,
    BS_TYPEMASK = 0x0Ful,
    BS_PUSHLIKE = 0x1000ul,

    CBS_DROPDOWN = 0x02ul,
    CBS_DROPDOWNLIST = 0x03ul,
    CBS_TYPEMASK = 0x03ul,
    CBS_AUTOHSCROLL = 0x40ul,
    CBS_SORT = 0x100ul,

    ES_AUTOHSCROLL = 0x80ul,

    UDS_WRAP = 0x01ul,
    UDS_SETBUDDYINT = 0x02ul,
    UDS_AUTOBUDDY = 0x10ul,
    UDS_ARROWKEYS = 0x20ul,
};

// Virtual keys and accelerator flags.
enum : unsigned {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
    VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
    VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
    VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_APPS = 0x5D, VK_F1 = 0x70,
    VK_F10 = 0x79, VK_F12 = 0x7B, VK_NUMLOCK = 0x90,

    FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10,
};
