#pragma once

#include <memory>
#include <string>

class QTextBrowser;

// The help viewer: a top-level window (object name "HelpWindow") showing an HTML file,
// opened centred in the screen's free area and never larger than it.
class CHelpWindow {
public:
    CHelpWindow();
    ~CHelpWindow();
    CHelpWindow(const CHelpWindow&) = delete;
    CHelpWindow& operator=(const CHelpWindow&) = delete;

    // Shows the file at its top; false (and nothing shown) when it cannot be read.
    bool Open(const std::string& pathUtf8);
    QTextBrowser* GetBrowser() const { return m_pBrowser.get(); }

private:
    void Place();
    std::unique_ptr<QTextBrowser> m_pBrowser;
};
