#include "platform/Document.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unistd.h>

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

CDocument::~CDocument()
{
    // The views outlive the document here and there (a frame tears down late):
    // leave them no pointer back to it.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view)
{
    if (view == nullptr || view->m_pDocument == this)
        return;
    if (view->m_pDocument != nullptr)
        view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, long hint, void* hintObject)
{
    // A view may detach (or destroy) views while it is told; walk a snapshot and
    // tell only those still attached when their turn comes.
    const std::vector<CView*> snapshot = m_views;
    for (CView* view : snapshot) {
        if (view == sender)
            continue;
        if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
            continue;
        view->OnUpdate(sender, hint, hintObject);
    }
}

void CDocument::Serialize(CArchive&)
{
}

bool CDocument::GetSaveFileType(std::string&, std::string&) const
{
    return false;
}

bool CDocument::OnNewDocument()
{
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path)
{
    // Asked of the file system rather than by opening: a FIFO would wait for a writer.
    // No Qt here: the terminal program links the document without it.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (path.empty() || error || !std::filesystem::exists(status) || std::filesystem::is_directory(status)
        || ::access(path.c_str(), R_OK) != 0)
        return false;
    SetPathName(path);
    return true;
}
