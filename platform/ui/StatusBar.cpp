/*
 * Shows a frame's status bar as a row of labels, one for each pane. Create puts the bar into the
 * main window and must come before SetIndicators, which builds the panes. The setters change the
 * pane's record first and then bring its label into line through ShowPane, so a disabled pane
 * keeps its text while its label is blank. In an update pass, OnUpdateCmdUI asks the target about
 * each pane that has a command ID, and the answers come back through CPaneCmdUI as calls to
 * EnablePane and SetPaneText.
 */
#include "platform/ui/StatusBar.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/Strings.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// A status bar that draws no frames of its own around the panes; the panes draw theirs.
class CStatusBarWidget : public QStatusBar {
public:
    using QStatusBar::QStatusBar;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The room for both sides together: each side gets half as contents margin, and the whole is added
// to a pane's width.
constexpr int kPaneMargin = 6;

} // namespace

CStatusBar::CStatusBar() = default;
CStatusBar::~CStatusBar() = default;

bool CStatusBar::Create(CWnd* pParentWnd, unsigned long dwStyle, unsigned nID)
{
    // The parent's widget must be a QMainWindow; otherwise nothing is created.
    auto* main = pParentWnd ? qobject_cast<QMainWindow*>(pParentWnd->GetWidget()) : nullptr;
    if (main == nullptr)
        return false;
    auto* bar = new CStatusBarWidget(main);
    bar->setObjectName(nID == AFX_IDW_STATUS_BAR ? "AFX_IDW_STATUS_BAR" : "CStatusBar");
    bar->setSizeGripEnabled(true);
    main->setStatusBar(bar);
    m_dwStyle = dwStyle;
    Attach(bar, nID, pParentWnd);
    if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd))
        frame->AddControlBar(this);
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    return true;
}

QStatusBar* CStatusBar::GetStatusBar() const
{
    // The unchecked cast relies on Create, which attaches a CStatusBarWidget.
    return static_cast<QStatusBar*>(GetWidget());
}

bool CStatusBar::SetIndicators(const unsigned* lpIDArray, int nIDCount)
{
    QStatusBar* bar = GetStatusBar();
    if (bar == nullptr)
        return false;
    // Deleting a label also takes it out of the bar. Pointers obtained from GetPaneLabel are
    // invalid afterwards.
    for (Pane& pane : m_panes)
        delete pane.label;
    m_panes.clear();
    bool ok = true;
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane;
        pane.nID = lpIDArray[i];
        // A missing string makes the result false but does not stop the loop, so pane indexes
        // still match the ID array.
        if (pane.nID != ID_SEPARATOR && !AfxLoadString(pane.nID, pane.text))
            ok = false;
        pane.label = new QLabel(bar);
        pane.label->setTextFormat(Qt::PlainText);
        const char* name = FindSymbolName(pane.nID);
        pane.label->setObjectName(name ? name : "ID_SEPARATOR");
        pane.label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane.label->setContentsMargins(kPaneMargin / 2, 0, kPaneMargin / 2, 0);
        // Indicator panes are as wide as their text.
        pane.cxWidth = pane.label->fontMetrics().horizontalAdvance(ToQString(pane.text));
        // A text 30 pixels wide in a frame of width 1 gives 30 + 6 + 2 = 38.
        pane.label->setFixedWidth(pane.cxWidth + kPaneMargin + 2 * pane.label->frameWidth());
        // The first pane goes to the left with a stretch factor, the others to the right as
        // permanent widgets. The fixed width set above still holds the first pane until
        // SetPaneInfo with SBPS_STRETCH lifts it.
        if (i == 0)
            bar->addWidget(pane.label, 1);
        else
            bar->addPermanentWidget(pane.label);
        m_panes.push_back(pane);
        ShowPane(m_panes.back());
    }
    return ok;
}

void CStatusBar::SetPaneInfo(int nIndex, unsigned nID, unsigned nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = cxWidth;
    QLabel* label = pane.label;
    label->setFrameStyle((nStyle & SBPS_NOBORDERS) ? QFrame::NoFrame : (QFrame::Panel | QFrame::Sunken));
    // Computed after the frame style is set, because the frame width depends on it: without
    // borders, a cxWidth of 30 gives 36, not 38.
    const int outer = cxWidth + kPaneMargin + 2 * label->frameWidth();
    if (nStyle & SBPS_STRETCH) {
        label->setMinimumWidth(outer);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
    } else
        label->setFixedWidth(outer);
    ShowPane(pane);
}

// An index out of range leaves the three outputs untouched, so the caller should set them
// beforehand.
void CStatusBar::GetPaneInfo(int nIndex, unsigned& nID, unsigned& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxWidth;
}

// Gives the first match, so with several separators ID_SEPARATOR finds only the leftmost in index
// order.
int CStatusBar::CommandToIndex(unsigned nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<std::size_t>(i)].nID == nIDFind)
            return i;
    return -1;
}

void CStatusBar::ShowPane(Pane& pane)
{
    // Only the label is blanked; pane.text stays, so enabling the pane brings back the latest
    // text, even one set while it was disabled.
    const QString shown = (pane.nStyle & SBPS_DISABLED) ? QString() : ToQString(pane.text);
    if (pane.label->text() != shown)
        pane.label->setText(shown);
}

bool CStatusBar::SetPaneText(int nIndex, std::string_view text, bool bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return false;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    if (pane.text == text)
        return true;
    pane.text = text;
    ShowPane(pane);
    // The label already has the new text at this point; bUpdate only adds an explicit repaint
    // request.
    if (!bUpdate)
        return true;
    pane.label->update();
    return true;
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return {};
    return m_panes[static_cast<std::size_t>(nIndex)].text;
}

// Reads the label, not the record, so a disabled pane gives an empty string here while GetPaneText
// still gives its text.
std::string CStatusBar::GetShownPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return {};
    return ToUtf8(m_panes[static_cast<std::size_t>(nIndex)].label->text());
}

void CStatusBar::EnablePane(int nIndex, bool bEnable)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    if (bEnable)
        pane.nStyle &= ~static_cast<unsigned>(SBPS_DISABLED);
    else
        pane.nStyle |= SBPS_DISABLED;
    ShowPane(pane);
}

QLabel* CStatusBar::GetPaneLabel(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_panes[static_cast<std::size_t>(nIndex)].label;
}

// The bar's window text is that of pane 0, and is empty while there are no panes.
std::string CStatusBar::GetWindowText() const
{
    return GetPaneText(0);
}

void CStatusBar::SetWindowText(std::string_view text)
{
    SetPaneText(0, text);
}

namespace {

// Stands for one pane while its command is updated: the handler's Enable and SetText calls land on
// the pane at m_nIndex.
class CPaneCmdUI : public CCmdUI {
public:
    CPaneCmdUI(CStatusBar& bar, int index) : m_bar(bar) { m_nIndex = index; }
    void Enable(bool bOn) override
    {
        CCmdUI::Enable(bOn);
        m_bar.EnablePane(m_nIndex, bOn);
    }
    void SetText(std::string_view text) override { m_bar.SetPaneText(m_nIndex, text); }

private:
    CStatusBar& m_bar;
};

} // namespace

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, bool)
{
    for (int i = 0; i < GetCount(); ++i) {
        const unsigned id = m_panes[static_cast<std::size_t>(i)].nID;
        // Separator panes have no command to ask about, so their text changes only through direct
        // calls such as SetPaneText.
        if (id == ID_SEPARATOR)
            continue;
        // A new object for each pane keeps one pane's answer from carrying over to the next.
        CPaneCmdUI state(*this, i);
        state.m_nID = id;
        state.DoUpdate(*pTarget, false);
    }
}
