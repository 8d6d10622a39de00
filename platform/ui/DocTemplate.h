#pragma once

#include "platform/ui/CmdTarget.h"

#include <functional>
#include <memory>
#include <string>

class CDocument;
class CFrameWnd;
class CListView;

// The document's share of the command route: the save-as command.
class CDocCommands : public CCmdTarget {
public:
    CDocCommands(CDocument& doc, const class CSingleDocTemplate& docTemplate);
    void OnFileSaveAs();

private:
    CDocument& m_doc;
    const CSingleDocTemplate& m_template;
};

// One document, its frame and its view, made from a resource ID (menu, accelerators,
// icon and the document string of that ID) and three factories.
class CSingleDocTemplate {
public:
    enum DocStringIndex {
        windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName,
    };

    CSingleDocTemplate(unsigned nIDResource, std::function<std::unique_ptr<CDocument>()> newDocument,
                       std::function<std::unique_ptr<CFrameWnd>()> newFrame,
                       std::function<std::unique_ptr<CListView>()> newView);
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    bool GetDocString(std::string& out, DocStringIndex index) const;
    unsigned GetResourceID() const { return m_nIDResource; }

    // Creates the document, its frame and view; with a path, the document is opened on
    // it (named after it), else it is a new one. Null when any step fails; a file that
    // cannot be opened shows "ドキュメントを開けませんでした。" with its path.
    CDocument* OpenDocumentFile(const char* lpszPathName, bool bMakeVisible = true);
    // Closes the document: the frame goes away (after the current event), the document
    // is destroyed at once, and the application is told that its main window closed.
    void CloseAllDocuments();

    CDocument* GetDocument() const { return m_pDocument.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }

private:
    void DestroyAll();
    unsigned m_nIDResource;
    std::function<std::unique_ptr<CDocument>()> m_newDocument;
    std::function<std::unique_ptr<CFrameWnd>()> m_newFrame;
    std::function<std::unique_ptr<CListView>()> m_newView;
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CDocCommands> m_pDocCommands;
    std::unique_ptr<CFrameWnd> m_pFrame;
    std::unique_ptr<CFrameWnd> m_pClosingFrame;
};
