/*
 * Builds a bar of controls from a dialog template and carries traffic between them and the frame
 * window. Create makes the widgets and their wrappers, and the template order of m_controls then
 * serves ID lookup, command updates, the default button and Tab. Commands and notifications go up
 * to the parent frame, while an update pass asks a target frame for state and writes it into the
 * controls. Enter arrives through an event filter, Tab through the contents widget. Create has to
 * succeed first, as it fills the list and attaches the tool bar.
 */
#include "platform/ui/DialogBar.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DialogBarCaption.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WindowRules.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The bar's contents: the template's size, cut at the right where the frame is
// narrower (the frame keeps its own size); Tab stays among the bar's tab stops.
class CDialogBarContents : public QWidget {
public:
    CDialogBarContents(CDialogBar* bar, QWidget* parent) : QWidget(parent), m_pBar(bar)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    void SetTemplateSize(QSize size)
    {
        m_size = size;
        setMinimumSize(0, size.height());
        setMaximumSize(size);
        updateGeometry();
    }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return QSize(0, m_size.height()); }

protected:
    // Qt passes a child's Tab up through its parents, so this one override serves all the
    // controls; false tells Qt that no move was made.
    bool focusNextPrevChild(bool next) override { return m_pBar->MoveFocus(next); }

private:
    CDialogBar* m_pBar;
    QSize m_size;
};

// The bar's name as its View menu item shows it, for its caption while it floats.
QString BarName(const QWidget* frame, unsigned nID)
{
    for (const QAction* action : frame->findChildren<QAction*>())
        if (MenuActionId(action) == nID)
            return ToQString(MenuItemName(ToUtf8(action->text())));
    return {};
}

// Climbs from a widget to the control that sits directly in the contents, so focus in a combo
// box's inner edit field counts as the combo box; null when the climb leaves the contents.
QWidget* OwningControl(QWidget* w, QWidget* contents)
{
    while (w != nullptr && w->parentWidget() != contents)
        w = w->parentWidget();
    return w;
}

} // namespace

// Prompts while the pointer rests on a control; Enter presses the default button.
class CDialogBar::CFlyByFilter : public QObject {
public:
    explicit CFlyByFilter(CDialogBar* bar) : m_pBar(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            if ((m_pBar->GetBarStyle() & CBRS_FLYBY) && m_pBar->GetParentFrame() != nullptr) {
                CWnd* wnd = CWnd::FromWidget(static_cast<QWidget*>(watched));
                if (wnd == nullptr)  // an inner part of a control, such as a combo box's edit field
                    break;
                // The prompt is field 0 of the control's string. Leaving a control, or entering a
                // label with the shared static ID, brings back the idle message.
                if (event->type() == QEvent::Enter && wnd->GetDlgCtrlID() != IDC_STATIC)
                    m_pBar->GetParentFrame()->SetMessageText(
                        AfxExtractSubString(AfxLoadString(wnd->GetDlgCtrlID()), 0));
                else
                    m_pBar->GetParentFrame()->SetMessageText(AFX_IDS_IDLEMESSAGE);
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Returning true keeps the key from the control. With Ctrl or Alt held, or with
            // nothing for Enter to press, the control gets it as usual.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && m_pBar->PressDefaultButton())
                return true;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    CDialogBar* m_pBar;
};

CDialogBar::CDialogBar() = default;

CDialogBar::~CDialogBar()
{
    // The widgets go with the frame; drop the wrappers first.
    m_controls.clear();
}

bool CDialogBar::Create(CFrameWnd* pParentWnd, unsigned nIDTemplate, unsigned long nStyle, unsigned nID)
{
    const DialogResource* dlg = FindDialogResource(nIDTemplate);
    // These checks come before anything is built, so a failed call leaves the bar as it was.
    if (pParentWnd == nullptr || pParentWnd->GetWidget() == nullptr || dlg == nullptr)
        return false;
    m_dwStyle = nStyle;

    auto* toolBar = new QToolBar(pParentWnd->GetWidget());
    toolBar->setObjectName(FindSymbolName(nID) ? FindSymbolName(nID) : "CDialogBar");
    toolBar->setFloatable(false);
    toolBar->setMovable(true);
    toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    toolBar->toggleViewAction()->setVisible(false);
    Attach(toolBar, nID, pParentWnd);
    pParentWnd->AddControlBar(this);

    // The caption over the controls shows only while the bar floats.
    auto* body = new QWidget(toolBar);
    body->setObjectName("BarBody");
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* caption = new CDialogBarCaption(this, BarName(pParentWnd->GetWidget(), nID), body);
    caption->hide();
    column->addWidget(caption);
    QObject::connect(toolBar, &QToolBar::topLevelChanged, caption, [caption](bool floating) {
        caption->setVisible(floating);
    });
    auto* contents = new CDialogBarContents(this, body);
    contents->setObjectName(dlg->name);
    const QFont font = DialogFont(*dlg);
    // The font is set before the controls are made: they inherit it, and the dialog units are
    // measured from the same font, so texts and boxes scale together.
    contents->setFont(font);
    const CDialogUnits units = CDialogUnits::FromFont(font);
    int extraWidth = 0;
    m_controls = CreateDialogControls(*dlg, contents, this, units, &extraWidth);
    // With a base width of 6, a template 186 units wide gives 186 * 6 / 4 = 279 pixels. extraWidth
    // adds what translated texts need beyond that, and is 0 in the source language.
    contents->SetTemplateSize(QSize(units.MapX(dlg->cx) + extraWidth, units.MapY(dlg->cy)));
    column->addWidget(contents);
    toolBar->addWidget(body);
    // The template's own margins are the bar's; the tool bar adds none of its own.
    toolBar->layout()->setContentsMargins(0, 0, 0, 0);
    toolBar->layout()->setSpacing(0);
    m_pContents = contents;

    m_pFilter = std::make_unique<CFlyByFilter>(this);
    for (const auto& control : m_controls) {
        QWidget* w = control->GetWidget();
        if (nStyle & CBRS_TOOLTIPS) {
            // Field 1 of the same string whose field 0 is the status prompt; when it is empty the
            // control gets no tooltip.
            const std::string tip = AfxExtractSubString(AfxLoadString(control->GetDlgCtrlID()), 1);
            if (control->GetDlgCtrlID() != IDC_STATIC && !tip.empty())
                w->setToolTip(ToQString(tip));
        }
        w->installEventFilter(m_pFilter.get());
        // An editable combo box has an inner edit field with events of its own, which a filter on
        // the box alone would not see.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->lineEdit() != nullptr)
            combo->lineEdit()->installEventFilter(m_pFilter.get());
    }
    return true;
}

QToolBar* CDialogBar::GetToolBar() const
{
    return static_cast<QToolBar*>(GetWidget());
}

// The first match in template order wins. IDC_STATIC is refused because several labels may share
// it. The bar keeps ownership of the result.
CWnd* CDialogBar::GetDlgItem(unsigned nID) const
{
    for (const auto& control : m_controls)
        if (control->GetDlgCtrlID() == nID && nID != IDC_STATIC)
            return control.get();
    return nullptr;
}

std::string CDialogBar::GetDlgItemText(unsigned nID) const
{
    CWnd* item = GetDlgItem(nID);
    return item ? item->GetWindowText() : std::string();
}

void CDialogBar::SetDlgItemText(unsigned nID, std::string_view text)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(text);
}

void CDialogBar::CheckRadioButton(unsigned nIDFirst, unsigned nIDLast, unsigned nIDCheck)
{
    // Numbers in the range without a button are skipped, so the IDs may have gaps. With 10 to 12
    // and 11 to check, 10 is cleared, 11 set and 12 cleared.
    for (unsigned id = nIDFirst; id <= nIDLast; ++id) {
        auto* button = GetDlgItemAs<CButton>(id);
        if (button == nullptr || button->GetButton() == nullptr)
            continue;
        // A group must let go of its last checked button for "none selected".
        QButtonGroup* group = button->GetButton()->group();
        const bool exclusive = group != nullptr && group->exclusive();
        if (exclusive)
            group->setExclusive(false);
        button->SetCheck(id == nIDCheck ? 1 : 0);
        if (exclusive)
            group->setExclusive(true);
    }
}

unsigned CDialogBar::GetCheckedRadioButton(unsigned nIDFirst, unsigned nIDLast) const
{
    for (unsigned id = nIDFirst; id <= nIDLast; ++id)
        if (auto* button = GetDlgItemAs<CButton>(id); button != nullptr && button->GetCheck())
            return id;
    return 0;
}

namespace {

// Lets a command's update handler act on one control; it lives for a single DoUpdate and does not
// own the control.
class CControlCmdUI : public CCmdUI {
public:
    explicit CControlCmdUI(CWnd* control) : m_pControl(control) {}
    void Enable(bool bOn) override
    {
        CCmdUI::Enable(bOn);
        m_pControl->EnableWindow(bOn);
    }
    void SetCheck(int nCheck) override
    {
        if (auto* button = dynamic_cast<CButton*>(m_pControl))
            button->SetCheck(nCheck);
    }
    void SetText(std::string_view text) override
    {
        // Writing only on a change leaves the control alone when an update repeats the same text.
        if (m_pControl->GetWindowText() != text)
            m_pControl->SetWindowText(text);
    }

private:
    CWnd* m_pControl;
};

} // namespace

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler)
{
    for (const auto& control : m_controls) {
        if (control->GetDlgCtrlID() == IDC_STATIC)
            continue;
        CControlCmdUI state(control.get());
        state.m_nID = control->GetDlgCtrlID();
        // Only plain push buttons go grey for want of a handler; the rest are the user's.
        auto* button = dynamic_cast<CButton*>(control.get());
        const bool disable = bDisableIfNoHndler && button != nullptr && !button->IsAutoButton();
        state.DoUpdate(*pTarget, disable);
    }
}

void CDialogBar::OnChildCommand(unsigned nID)
{
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendCommand(nID);
}

// The frame answers through pResult; without a frame the value there stays untouched.
void CDialogBar::OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendNotify(pNMHDR, pResult);
}

// True means that Enter has been used up, false that the focused control may have it.
bool CDialogBar::PressDefaultButton()
{
    for (const auto& control : m_controls) {
        auto* push = qobject_cast<QPushButton*>(control->GetWidget());
        if (push != nullptr && push->isDefault()) {
            if (push->isEnabled() && push->isVisible())
                push->click();
            // A disabled or hidden default button still uses up Enter, so the key does not fall
            // through to m_nDefaultCommand.
            return true;
        }
    }
    if (m_nDefaultCommand != 0) {
        OnChildCommand(m_nDefaultCommand);
        return true;
    }
    return false;
}

// Neither bar owns the other: MoveFocus follows these plain pointers, so linked bars must both
// stay alive while Tab can reach them.
void CDialogBar::LinkTabOrder(CDialogBar* pNext)
{
    m_pNextBar = pNext;
    if (pNext != nullptr)
        pNext->m_pPrevBar = this;
}

bool CDialogBar::MoveFocus(bool next)
{
    // As the dialog manager does: from the focused control (a tab stop or not, such as a
    // series button) on to the next enabled, visible tab stop in template order.
    std::vector<bool> isStop;
    int current = -1;
    QWidget* focus = OwningControl(QApplication::focusWidget(), m_pContents);
    for (const auto& control : m_controls) {
        QWidget* w = control->GetWidget();
        if (w == focus && focus != nullptr)
            current = static_cast<int>(isStop.size());
        // CreateDialogControls gives StrongFocus to the template's tab stops alone; other controls
        // go in as false, so that indexes here match those of m_controls.
        isStop.push_back(w->focusPolicy() == Qt::StrongFocus && w->isEnabled() && w->isVisible());
    }
    const int target = NextTabStop(isStop, current, next);
    if (target < 0)
        return false;
    // Past the bar's end the keyboard goes on in the linked bar, when it shows.
    const bool wrapped = current >= 0 && (next ? target <= current : target >= current);
    CDialogBar* neighbour = next ? m_pNextBar : m_pPrevBar;
    // The focus is not in the neighbour, so current is -1 there, wrapped is false and the call
    // cannot bounce between the bars. If the neighbour has no tab stop it returns false and the
    // focus wraps within this bar.
    if (wrapped && neighbour != nullptr && neighbour->IsBarVisible() && neighbour->MoveFocus(next))
        return true;
    m_controls[static_cast<std::size_t>(target)]->GetWidget()->setFocus(next ? Qt::TabFocusReason
                                                                            : Qt::BacktabFocusReason);
    return true;
}
