/*
 * Runs modal dialogs from templates in the resources. DoModal builds the QDialog as a local,
 * attaches it to the CDialog, creates the control wrappers, calls OnInitDialog and blocks in exec.
 * Esc, the close box and commands from the controls arrive at OnChildCommand and go through the
 * message map to OnOK, OnCancel or a derived handler; EndDialog then ends the loop with a result
 * code. The control wrappers exist only while DoModal runs.
 */
#include "platform/ui/Dialog.h"

#include "platform/MessageBox.h"
#include "platform/ui/DialogPlace.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WinApp.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QDialog>
#include <QPixmap>
#include <QShowEvent>

namespace {

// Esc and the close box come to the dialog's IDCANCEL; it opens centred on its owner.
class CDialogWidget : public QDialog {
public:
    CDialogWidget(CDialog* owner, QWidget* parent) : QDialog(parent), m_pOwner(owner) {}
    void reject() override
    {
        // Leaves the closing to OnCancel, so an override that does not call EndDialog keeps the
        // dialog open.
        if (m_pOwner != nullptr)
            m_pOwner->OnChildCommand(IDCANCEL);
        else
            QDialog::reject();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // Spontaneous show events come from the window system, for example when a minimised window
        // is restored, and must not move the dialog back.
        if (!event->spontaneous())
            CentreOnOwner(this);
    }

private:
    CDialog* m_pOwner;
};

} // namespace

CDialog::CDialog(unsigned nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
    // Calls through these member pointers stay virtual, so an override of OnOK or OnCancel runs
    // without being mapped again.
    MapCommand(IDOK, &CDialog::OnOK);
    MapCommand(IDCANCEL, &CDialog::OnCancel);
}

CDialog::~CDialog() = default;

QDialog* CDialog::GetDialog() const
{
    return static_cast<QDialog*>(GetWidget());
}

int CDialog::DoModal()
{
    const DialogResource* dlg = FindDialogResource(m_nIDTemplate);
    if (dlg == nullptr)
        return -1;
    CWnd* parent = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    CDialogWidget widget(this, parent != nullptr ? parent->GetWidget() : nullptr);
    widget.setObjectName(dlg->name);
    widget.setWindowTitle(ToQString(AfxTranslate(dlg->caption)));
    // A modal frame has a caption and, with a system menu, only the close box: no
    // minimise, maximise or help buttons.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (dlg->style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (dlg->style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    widget.setWindowFlags(flags);
    if (const char* const* xpm = FindIconResource(128))
        widget.setWindowIcon(QPixmap(xpm));
    const QFont font = DialogFont(*dlg);
    widget.setFont(font);
    Attach(&widget, m_nIDTemplate, parent);
    const CDialogUnits units = CDialogUnits::FromFont(font);
    int extraWidth = 0;
    m_controls = CreateDialogControls(*dlg, &widget, this, units, &extraWidth);
    // Comes after the controls are created, because that call can report extra width through its
    // last argument.
    widget.setFixedSize(units.MapX(dlg->cx) + extraWidth, units.MapY(dlg->cy));
    OnInitDialog();
    const int result = widget.exec();
    // The wrappers go while the widget still exists, and the detach below keeps this object from
    // holding on to a local about to be destroyed. Values must be copied out of the controls
    // earlier, for instance in OnOK.
    m_controls.clear();
    Attach(nullptr, m_nIDTemplate, parent);
    return result;
}

bool CDialog::OnInitDialog()
{
    // Focuses the first control in list order whose policy is exactly StrongFocus. DoModal ignores
    // the returned value.
    for (const auto& control : m_controls)
        if (control->GetWidget() != nullptr && control->GetWidget()->focusPolicy() == Qt::StrongFocus) {
            control->GetWidget()->setFocus(Qt::OtherFocusReason);
            break;
        }
    return true;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    // done does not call reject, so closing this way does not enter OnCancel again.
    if (QDialog* dialog = GetDialog())
        dialog->done(nResult);
}

CWnd* CDialog::GetDlgItem(unsigned nID) const
{
    // The first control wins if an ID occurs twice. The returned pointer stays owned by m_controls
    // and is invalid once DoModal returns.
    for (const auto& control : m_controls)
        if (control->GetDlgCtrlID() == nID)
            return control.get();
    return nullptr;
}

void CDialog::OnChildCommand(unsigned nID)
{
    CCmdMsg msg{CCmdMsg::Command, nID, nullptr, nullptr, nullptr};
    OnCmdMsg(msg);
}
