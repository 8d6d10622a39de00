/*
 * Builds the about box from its dialog template; CDialog does the rest.
 */
#include "ui/AboutDlg.h"

#include "resources/Resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX)
{
}
