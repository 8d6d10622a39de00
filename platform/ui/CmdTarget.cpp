/*
 * Keeps handlers by numeric ID in separate tables for commands, updates and notifications, and
 * runs them for a CCmdMsg, newest entry first. CCmdUI::DoUpdate works from the item's side: it
 * sends an Update message so that a handler can set the item's state, and may then send a Probe to
 * decide on enabling. Each target also counts its own wait cursors, which sit on Qt's
 * application-wide stack.
 */
#include "platform/ui/CmdTarget.h"

#include <QApplication>
#include <QCursor>

#include <utility>

CCmdTarget::~CCmdTarget()
{
    // Pops what is still pushed, since the override cursor would outlive this object.
    while (m_nWaitCursor > 0)
        EndWaitCursor();
}

void CCmdTarget::MapCommand(unsigned id, std::function<void()> handler)
{
    // An entry fills either fn or fnEx, and OnCmdMsg picks the call by testing fn.
    m_commands.push_back({id, std::move(handler), {}});
}

void CCmdTarget::MapCommandEx(unsigned id, std::function<bool(unsigned)> handler)
{
    m_commands.push_back({id, {}, std::move(handler)});
}

void CCmdTarget::MapUpdateCommandUI(unsigned id, std::function<void(CCmdUI*)> handler)
{
    m_updates.push_back({id, std::move(handler)});
}

void CCmdTarget::MapNotify(int code, unsigned id, std::function<void(NMHDR*, LRESULT*)> handler)
{
    m_notifies.push_back({code, id, std::move(handler)});
}

bool CCmdTarget::OnCmdMsg(CCmdMsg& msg)
{
    switch (msg.kind) {
    case CCmdMsg::Command:
        // A derived class registers after its base: its entries come first.
        for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
            const CommandEntry& e = *it;
            if (e.id != msg.nID)
                continue;
            if (e.fn) {
                e.fn();
                return true;
            }
            // A false result moves on to older entries with the same ID, and after the last one
            // the command counts as unhandled.
            if (e.fnEx(msg.nID))
                return true;
        }
        return false;
    case CCmdMsg::Probe:
        for (const CommandEntry& e : m_commands)
            if (e.id == msg.nID)
                return true;
        return false;
    case CCmdMsg::Update:
        for (auto it = m_updates.rbegin(); it != m_updates.rend(); ++it) {
            const UpdateEntry& e = *it;
            if (e.id != msg.nID)
                continue;
            // Cleared before each handler, so that an earlier handler's ContinueRouting does not
            // carry over.
            msg.pCmdUI->m_bContinueRouting = false;
            e.fn(msg.pCmdUI);
            if (!msg.pCmdUI->m_bContinueRouting)
                return true;
        }
        return false;
    case CCmdMsg::Notify:
        for (auto it = m_notifies.rbegin(); it != m_notifies.rend(); ++it) {
            const NotifyEntry& e = *it;
            if (e.id == msg.nID && msg.pNMHDR != nullptr && e.code == msg.pNMHDR->code) {
                e.fn(msg.pNMHDR, msg.pResult);
                return true;
            }
        }
        return false;
    }
    return false;
}

void CCmdTarget::BeginWaitCursor()
{
    ++m_nWaitCursor;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void CCmdTarget::EndWaitCursor()
{
    // An unmatched call must not pop a cursor that another target pushed.
    if (m_nWaitCursor == 0)
        return;
    --m_nWaitCursor;
    QApplication::restoreOverrideCursor();
}

void CCmdUI::Enable(bool)
{
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int)
{
}

void CCmdUI::SetText(std::string_view)
{
}

bool CCmdUI::DoUpdate(CCmdTarget& target, bool disableIfNoHandler)
{
    m_bEnableChanged = false;
    CCmdMsg update{CCmdMsg::Update, m_nID, this, nullptr, nullptr};
    const bool handled = target.OnCmdMsg(update);
    // A handler that called Enable, even with false, has decided the state. This relies on
    // overrides of Enable setting m_bEnableChanged, as the base does.
    if (disableIfNoHandler && !m_bEnableChanged) {
        CCmdMsg probe{CCmdMsg::Probe, m_nID, nullptr, nullptr, nullptr};
        Enable(target.OnCmdMsg(probe));
    }
    return handled;
}
