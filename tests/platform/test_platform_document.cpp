/*
 * Exercises the link between documents and views: a document keeps a list of attached views and
 * passes updates to them, and each view points back to its document. Recording views write every
 * update they receive into a vector shared by the test, which then checks who was told, in what
 * order and with which arguments. Much of the rest is about lifetime, since either side may go
 * first, even in the middle of an update. The last tests cover what a plain CDocument does when it
 * is serialized, created or opened from a path.
 */
#include "platform/Document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One received update. The view is noted by its number, so a record stays usable after the view is
// destroyed.
struct Call {
    int view;
    CView* sender;
    long hint;
    void* hintObject;
};

// The vector belongs to the test and is shared by its views, which makes the order between views
// visible. It has to outlive them.
class CRecordingView : public CView {
public:
    CRecordingView(int id, std::vector<Call>& calls) : m_nId(id), m_calls(calls) {}
    void OnUpdate(CView* sender, long hint, void* hintObject) override
    {
        // Recorded before the callback runs, so the call is noted whatever the callback does to
        // the views.
        m_calls.push_back({m_nId, sender, hint, hintObject});
        // Calling an empty std::function throws, and most views here have none.
        if (m_onUpdate)
            m_onUpdate();
    }
    int m_nId;
    std::vector<Call>& m_calls;
    std::function<void()> m_onUpdate;
};

std::vector<int> Order(const std::vector<Call>& calls)
{
    std::vector<int> ids;
    for (const Call& c : calls)
        ids.push_back(c.view);
    return ids;
}

} // namespace

TEST(Document, UpdateAllViewsTellsEveryViewButTheSenderInAttachOrder)
{
    std::vector<Call> calls;
    CDocument doc;
    CRecordingView a(1, calls), b(2, calls), c(3, calls);
    // The attach order 2, 1, 3 differs from the order of numbers and of declaration, so neither of
    // those could pass for it.
    doc.AddView(&b);
    doc.AddView(&a);
    doc.AddView(&c);
    EXPECT_EQ(a.GetDocument(), &doc);

    int object = 0;
    doc.UpdateAllViews(nullptr, 4, &object);
    EXPECT_EQ(Order(calls), (std::vector<int>{2, 1, 3}));
    for (const Call& call : calls) {
        EXPECT_EQ(call.sender, nullptr);
        EXPECT_EQ(call.hint, 4);
        EXPECT_EQ(call.hintObject, &object);
    }

    calls.clear();
    // The sender knows its own change already: view 1 is left out and 2, 3 remain.
    doc.UpdateAllViews(&a, -1, nullptr);
    EXPECT_EQ(Order(calls), (std::vector<int>{2, 3}));
    EXPECT_EQ(calls[0].sender, &a);
    EXPECT_EQ(calls[0].hint, -1);
}

TEST(Document, InitialUpdateRunsOnUpdateWithoutHint)
{
    std::vector<Call> calls;
    CDocument doc;
    CRecordingView view(1, calls);
    doc.AddView(&view);
    view.OnInitialUpdate();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sender, nullptr);
    EXPECT_EQ(calls[0].hint, 0);
    EXPECT_EQ(calls[0].hintObject, nullptr);
}

// AddView alone moves a view: it leaves the first document without a RemoveView, so no view is
// ever listed in two.
TEST(Document, AddingTwiceOrMovingAViewKeepsItInOneDocumentOnce)
{
    std::vector<Call> calls;
    CDocument first, second;
    CRecordingView view(1, calls);
    first.AddView(&view);
    first.AddView(&view);
    EXPECT_EQ(first.GetViews().size(), 1u);
    second.AddView(&view);
    EXPECT_TRUE(first.GetViews().empty());
    EXPECT_EQ(view.GetDocument(), &second);
    second.RemoveView(&view);
    EXPECT_EQ(view.GetDocument(), nullptr);
    EXPECT_TRUE(second.GetViews().empty());
}

// View b ends with the inner block. Had its destructor not taken it off the list, the update below
// would call a dead object.
TEST(Document, ViewDestroyedWhileAttachedDetachesItself)
{
    std::vector<Call> calls;
    CDocument doc;
    CRecordingView a(1, calls);
    {
        CRecordingView b(2, calls);
        doc.AddView(&a);
        doc.AddView(&b);
    }
    ASSERT_EQ(doc.GetViews().size(), 1u);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(Order(calls), (std::vector<int>{1}));
}

// The document ends before its view here, so its destructor has to clear the view's pointer back
// to it.
TEST(Document, DocumentDestroyedFirstLeavesItsViewsDetached)
{
    std::vector<Call> calls;
    CRecordingView view(1, calls);
    {
        CDocument doc;
        doc.AddView(&view);
    }
    EXPECT_EQ(view.GetDocument(), nullptr);
    // The view's own destructor must not reach the gone document (ASan would tell).
}

TEST(Document, ViewRemovedOrDestroyedDuringAnUpdateIsNotTold)
{
    std::vector<Call> calls;
    CDocument doc;
    CRecordingView a(1, calls);
    // Held by pointer so that the callback can destroy it in the middle of the update.
    auto b = std::make_unique<CRecordingView>(2, calls);
    CRecordingView c(3, calls);
    doc.AddView(&a);
    doc.AddView(b.get());
    doc.AddView(&c);
    // View a is told first and then destroys b and detaches c. UpdateAllViews therefore has to
    // check that a view is still attached before calling it; walking a plain copy of the list
    // would reach the freed b.
    a.m_onUpdate = [&] { b.reset(); doc.RemoveView(&c); };
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(Order(calls), (std::vector<int>{1}));
    EXPECT_EQ(doc.GetViews(), (std::vector<CView*>{&a}));
}

TEST(Document, BaseOperations)
{
    // Only IsStoring is overridden, so IsLoading has to follow from it as the opposite.
    class CStoringArchive : public CArchive {
    public:
        bool IsStoring() const override { return true; }
        void WriteString(std::string_view bytes) override { m_str += bytes; }
        std::string m_str;
    } archive;
    EXPECT_TRUE(archive.IsStoring());
    EXPECT_FALSE(archive.IsLoading());

    CDocument doc;
    // A plain document has no content of its own and writes nothing.
    doc.Serialize(archive);
    EXPECT_EQ(archive.m_str, "");
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetPathName(), "");
    const std::string path = testing::TempDir() + "ペアロ結果.txt";
    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // opened.
    std::ofstream(path) << "earlier answers\n";
    EXPECT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.GetPathName(), path);
    doc.SetTitle("Pairoans");
    EXPECT_EQ(doc.GetTitle(), "Pairoans");
}

TEST(Document, OpeningWhatIsNoReadableFileFailsAndKeepsTheName)
{
    const std::string folder = testing::TempDir() + "ペアロ開けない";
    std::filesystem::create_directories(folder);
    // A missing file, a missing folder, a folder in place of a file, and no path at all. The
    // folder needs care, as on Linux opening one for reading can succeed.
    const std::string paths[] = {folder + "/no such file.txt", folder + "/no such folder/a.txt", folder, ""};
    for (const std::string& path : paths) {
        CDocument doc;
        // A name set beforehand shows that a failed open leaves it alone.
        doc.SetPathName("earlier.txt");
        EXPECT_FALSE(doc.OnOpenDocument(path)) << path;
        EXPECT_EQ(doc.GetPathName(), "earlier.txt") << path;
    }
    std::filesystem::remove_all(folder);
}
