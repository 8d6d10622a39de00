#pragma once

#include <string>
#include <string_view>
#include <vector>

// A document with its views, and the archive that a document stores itself into.
// Texts are UTF-8 in memory; an archive writes the bytes it is given as they are.

class CDocument;

class CArchive {
public:
    virtual ~CArchive() = default;
    virtual bool IsStoring() const = 0;
    virtual bool IsLoading() const { return !IsStoring(); }
    // Appends the bytes as they are: no line-end translation, no terminator.
    virtual void WriteString(std::string_view bytes) = 0;
};

class CView {
public:
    virtual ~CView();
    CDocument* GetDocument() const { return m_pDocument; }

    // Called by the document for every view but the sender. hintObject may be null
    // (the initial update passes none).
    virtual void OnUpdate(CView* sender, long hint, void* hintObject) = 0;
    // The platform calls this once after the frame and the view exist; by default it
    // runs OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

class CDocument {
public:
    CDocument() = default;
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // Views are told in the order they were attached.
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }
    void UpdateAllViews(CView* sender, long hint = 0, void* hintObject = nullptr);

    virtual void Serialize(CArchive& ar);
    // The file type that the save-as dialog offers first ("CSV ファイル (*.csv)", ".csv")
    // when the document's present content has one of its own; false keeps the type of
    // the document string.
    virtual bool GetSaveFileType(std::string& filterName, std::string& filterExt) const;
    virtual bool OnNewDocument();
    // Opening a file names the document after it; the system reads nothing from it. False
    // (the name unchanged) when there is no file at `path` that could be read.
    virtual bool OnOpenDocument(const std::string& path);

    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path) { m_strPathName = path; }
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

private:
    std::vector<CView*> m_views;
    std::string m_strPathName;
    std::string m_strTitle;
};
