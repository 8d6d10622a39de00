#pragma once

#include "platform/ui/ControlBar.h"

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QStatusBar;

// Pane styles.
enum : unsigned {
    SBPS_NORMAL = 0x0000,
    SBPS_NOBORDERS = 0x0100,
    SBPS_POPOUT = 0x0200,
    SBPS_DISABLED = 0x04000000,
    SBPS_STRETCH = 0x08000000,
};

// The status bar: a row of panes, each named by an indicator ID. Pane 0 is the message
// pane: the bar's window text is its text. At each idle moment the frame's command
// route answers for every pane with an ID (its text, or disabled = shown blank).
class CStatusBar : public CControlBar {
public:
    CStatusBar();
    ~CStatusBar() override;

    bool Create(CWnd* pParentWnd, unsigned long dwStyle, unsigned nID);
    // One pane per ID; a pane's first text is the ID's string, which must exist
    // (ID_SEPARATOR, 0, makes a blank pane). False when a string is missing.
    bool SetIndicators(const unsigned* lpIDArray, int nIDCount);
    void SetPaneInfo(int nIndex, unsigned nID, unsigned nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, unsigned& nID, unsigned& nStyle, int& cxWidth) const;
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int CommandToIndex(unsigned nIDFind) const;

    bool SetPaneText(int nIndex, std::string_view text, bool bUpdate = true);
    std::string GetPaneText(int nIndex) const;
    // The text as the pane shows it: blank while the pane is disabled.
    std::string GetShownPaneText(int nIndex) const;
    void EnablePane(int nIndex, bool bEnable);

    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;

    QStatusBar* GetStatusBar() const;
    QLabel* GetPaneLabel(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler) override;

private:
    struct Pane {
        unsigned nID = 0;
        unsigned nStyle = 0;
        int cxWidth = 0;
        std::string text;
        QLabel* label = nullptr;
    };
    void ShowPane(Pane& pane);
    std::vector<Pane> m_panes;
};
