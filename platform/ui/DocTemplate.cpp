/*
 * Makes, holds and closes a single document together with its frame window and view. Opening runs
 * the document factory, then the frame factory, whose LoadFrame gets the view factory to call;
 * after that the document is loaded and the frame shown. A failed opening undoes what was built.
 * Closing destroys the document at once but parks the frame in m_pClosingFrame until the current
 * event is over. Save-as goes through a separate command target that refers to both document and
 * template.
 */
#include "platform/ui/DocTemplate.h"

#include "platform/Document.h"
#include "platform/MessageBox.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListView.h"
#include "platform/ui/SaveAs.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WinApp.h"
#include "resources/AfxRes.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <utility>

CDocCommands::CDocCommands(CDocument& doc, const CSingleDocTemplate& docTemplate)
    : m_doc(doc), m_template(docTemplate)
{
    MapCommand(ID_FILE_SAVE_AS, &CDocCommands::OnFileSaveAs);
}

void CDocCommands::OnFileSaveAs()
{
    std::string filterName;
    std::string filterExt;
    if (m_doc.GetSaveFileType(filterName, filterExt)) {
        // A name kept from a save of another type is proposed with this type's extension.
        const std::string& path = m_doc.GetPathName();
        // With the path "/a/list.v2.txt" and the type ".csv", completeBaseName() gives "list.v2"
        // and the name becomes "/a/list.v2.csv". suffix() comes without its dot, hence the one
        // added for the comparison; a name without an extension is left as it is.
        const QFileInfo info(ToQString(path));
        if (!path.empty() && !info.suffix().isEmpty() && "." + ToUtf8(info.suffix()) != filterExt)
            m_doc.SetPathName(ToUtf8(info.dir().filePath(info.completeBaseName())) + filterExt);
    } else {
        m_template.GetDocString(filterName, CSingleDocTemplate::filterName);
        m_template.GetDocString(filterExt, CSingleDocTemplate::filterExt);
    }
    CFrameWnd* frame = m_template.GetFrame();
    DoSaveAs(m_doc, filterName, filterExt, frame ? frame->GetWidget() : nullptr);
    if (frame != nullptr)
        frame->OnUpdateFrameTitle(true);
}

CSingleDocTemplate::CSingleDocTemplate(unsigned nIDResource,
                                       std::function<std::unique_ptr<CDocument>()> newDocument,
                                       std::function<std::unique_ptr<CFrameWnd>()> newFrame,
                                       std::function<std::unique_ptr<CListView>()> newView)
    : m_nIDResource(nIDResource), m_newDocument(std::move(newDocument)), m_newFrame(std::move(newFrame)),
      m_newView(std::move(newView))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    DestroyAll();
}

void CSingleDocTemplate::DestroyAll()
{
    // The frame (with the view) before the document, as the window goes before its data.
    m_pClosingFrame.reset();
    m_pFrame.reset();
    // The command target holds a reference to the document, so it goes first.
    m_pDocCommands.reset();
    m_pDocument.reset();
}

bool CSingleDocTemplate::GetDocString(std::string& out, DocStringIndex index) const
{
    // `out` is overwritten even when the result is false. The index counts the pieces of the
    // resource string, so the enum's order must match theirs.
    out = AfxExtractSubString(AfxLoadString(m_nIDResource), index);
    return !out.empty();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, bool bMakeVisible)
{
    if (m_pDocument != nullptr)
        return nullptr;  // one document only
    m_pDocument = m_newDocument();
    if (m_pDocument == nullptr)
        return nullptr;
    std::string title;
    GetDocString(title, docName);
    m_pDocument->SetTitle(title);
    m_pDocCommands = std::make_unique<CDocCommands>(*m_pDocument, *this);

    m_pFrame = m_newFrame();
    CCreateContext context;
    context.m_pCurrentDoc = m_pDocument.get();
    context.m_pNewView = m_newView;
    context.m_pDocCommands = m_pDocCommands.get();
    context.m_pTemplate = this;
    if (m_pFrame == nullptr || !m_pFrame->LoadFrame(m_nIDResource, &context)) {
        DestroyAll();
        return nullptr;
    }
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = m_pFrame.get();

    const bool ok = lpszPathName == nullptr ? m_pDocument->OnNewDocument()
                                            : m_pDocument->OnOpenDocument(lpszPathName);
    if (!ok) {
        // The application may have been given this frame above; it must drop the pointer before
        // DestroyAll frees the frame.
        if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == m_pFrame.get())
            app->m_pMainWnd = nullptr;
        DestroyAll();
        if (lpszPathName != nullptr)
            AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_OPEN_DOC) + "\n" + lpszPathName, MB_ICONEXCLAMATION);
        return nullptr;
    }
    if (lpszPathName != nullptr)
        m_pDocument->SetTitle(ToUtf8(QFileInfo(QString::fromUtf8(lpszPathName)).fileName()));
    // Only now, with the document loaded, does the view get its first update.
    m_pFrame->InitialUpdateFrame(m_pDocument.get(), bMakeVisible);
    return m_pDocument.get();
}

void CSingleDocTemplate::CloseAllDocuments()
{
    if (m_pFrame == nullptr)
        return;
    // This pointer stays valid after the move below, as m_pClosingFrame then owns the frame. With
    // m_pFrame empty, a second close returns at once.
    CFrameWnd* frame = m_pFrame.get();
    if (QWidget* widget = frame->GetWidget())
        widget->hide();
    // The frame may be in the middle of its own event: it goes once that is over.
    if (m_pClosingFrame != nullptr)
        m_pClosingFrame.reset();
    m_pClosingFrame = std::move(m_pFrame);
    // The view lives on in the parked frame, so it must leave the document before the document is
    // destroyed.
    if (CListView* view = frame->GetActiveView(); view != nullptr && view->GetDocument() != nullptr)
        view->GetDocument()->RemoveView(view);
    m_pDocCommands.reset();
    m_pDocument.reset();
    // The widget is the timer's context: if the frame is destroyed sooner, by the template's
    // destructor for instance, its widget goes too and the lambda never runs on a dead template.
    if (QWidget* widget = frame->GetWidget())
        QTimer::singleShot(0, widget, [this, frame] {
            if (m_pClosingFrame.get() == frame)
                m_pClosingFrame.reset();
        });
    else
        m_pClosingFrame.reset();
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == frame)
        app->OnMainWindowClosed();
}
