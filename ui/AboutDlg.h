#pragma once

#include "platform/ui/Dialog.h"

// The about box of template 100: the icon, the name with version and build, OK.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
