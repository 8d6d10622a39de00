#pragma once

#include "resources/AfxRes.h"

// Identifiers of the program's own resources, commands and controls.
enum : unsigned {
    IDR_MAINFRAME = 128,   // main menu, accelerators, icon and document string
    IDR_POPUP = 131,       // context menu of the answer list
    IDD_ABOUTBOX = 100,
    IDD_OPERATE_BAR = 102,

    IDC_CALC_TYPE = 1000,
    IDC_TARGET = 1001,
    IDC_E6 = 1002,
    IDC_E12 = 1003,
    IDC_E24 = 1004,
    IDC_ERR_LIMIT = 1005,
    IDC_ERR_SPIN = 1006,
    IDC_EXECUTE = 1007,

    ID_VIEW_OPERATE_BAR = 59396,
    ID_INDICATOR_FOUND = 61204,
};
