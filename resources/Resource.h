#pragma once

#include "resources/AfxRes.h"

// Identifiers of the program's own resources, commands and controls.
enum : unsigned {
    IDR_MAINFRAME = 128,   // main menu, accelerators, icon and document string
    IDR_POPUP = 131,       // context menu of the answer list
    IDD_ABOUTBOX = 100,
    IDD_OPERATE_BAR = 102,
    IDD_EXTENDED_BAR = 103,

    IDC_CALC_TYPE = 1000,
    IDC_TARGET = 1001,
    IDC_E6 = 1002,
    IDC_E12 = 1003,
    IDC_E24 = 1004,
    IDC_ERR_LIMIT = 1005,
    IDC_ERR_SPIN = 1006,
    IDC_EXECUTE = 1007,

    // The extended bar.
    IDC_EXT_SERIES = 1010,
    IDC_EXT_RESISTORS = 1011,
    IDC_EXT_SHAPES = 1012,
    IDC_EXT_TOLERANCE = 1013,
    IDC_EXT_MIN = 1014,
    IDC_EXT_MAX = 1015,
    IDC_EXT_EXCLUDE = 1016,
    IDC_EXT_VREF = 1017,
    IDC_EXT_STOCK = 1018,
    IDC_EXT_STOCK_NAME = 1019,
    IDC_EXT_WORST_CASE = 1020,
    IDC_EXT_VOLTS_LABEL = 1021,  // Vin or Vref, after the pattern
    IDC_EXT_FIX = 1022,

    // Texts of the extended search's run and of its refusals.
    IDS_EXECUTE = 2000,          // the execute button while no search runs
    IDS_STOP = 2001,             // the same button while one runs
    IDS_SEARCHING = 2002,
    IDS_SEARCHING_PERCENT = 2003,
    IDS_SEARCH_STOPPED = 2004,
    IDS_SEARCH_TOO_LARGE = 2005,
    IDS_BAD_BAR_VALUE = 2006,    // a bar's field and its text
    IDS_BAD_BAR_RANGE = 2007,    // the range's two texts
    IDS_VREF_UNUSED = 2009,      // why the voltage box is disabled
    IDS_VIN_TIP = 2010,          // the voltage box with the divider
    // The View menu's language items.
    ID_VIEW_LANGUAGE_JA = 32771,
    ID_VIEW_LANGUAGE_EN = 32772,

    ID_VIEW_OPERATE_BAR = 59396,
    ID_VIEW_EXTENDED_BAR = 59397,
    ID_INDICATOR_FOUND = 61204,
};
