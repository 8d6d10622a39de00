#pragma once

#include "resources/ResourceTypes.h"

#include <QFont>
#include <QRect>

#include <memory>
#include <vector>

class CWnd;
class QWidget;

// Dialog units of a template's font: a horizontal unit is a quarter of the average
// width of the Latin letters, a vertical unit an eighth of the font's height.
struct CDialogUnits {
    int baseX = 4;  // average character width, pixels
    int baseY = 8;  // character height, pixels

    static CDialogUnits FromFont(const QFont& font);
    int MapX(int du) const;
    int MapY(int du) const;
    QRect MapRect(int x, int y, int cx, int cy) const;
};

// The template's font, with the Japanese desktop fonts that stand in for it.
QFont DialogFont(const DialogResource& dlg);

// Builds the controls of `dlg` as children of `parent`, placed in pixels; each gets its
// ID name as object name. `pOwner` (the bar or dialog) receives their commands and
// notifications. The controls come back in template order. In a translation, controls
// grow to their texts (FitControlsToTexts); `pExtraWidth` gets how much further right
// they then reach than the template's.
std::vector<std::unique_ptr<CWnd>> CreateDialogControls(const DialogResource& dlg, QWidget* parent,
                                                        CWnd* pOwner, const CDialogUnits& units,
                                                        int* pExtraWidth = nullptr);
