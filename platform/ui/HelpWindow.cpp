/*
 * Shows a local HTML file in a text browser window of its own. Open proves that the file can be
 * read before it touches the window, builds the browser on the first success and reuses it
 * afterwards. Place runs only while the window is hidden, so a window that is already on the
 * screen keeps its position and size when another file is opened.
 */
#include "platform/ui/HelpWindow.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowRules.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

namespace {

constexpr int kHelpWidth = 640;
constexpr int kHelpHeight = 560;

} // namespace

CHelpWindow::CHelpWindow() = default;
CHelpWindow::~CHelpWindow() = default;

bool CHelpWindow::Open(const std::string& pathUtf8)
{
    const QString path = ToQString(pathUtf8);
    QFile file(path);
    // Opening is only a test of readability, since the browser reads the file again by itself; on
    // failure the window keeps what it showed before.
    if (pathUtf8.empty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    if (m_pBrowser == nullptr) {
        m_pBrowser = std::make_unique<QTextBrowser>();
        m_pBrowser->setObjectName("HelpWindow");
        m_pBrowser->setOpenExternalLinks(true);
        if (const char* const* xpm = FindIconResource(128))
            m_pBrowser->setWindowIcon(QPixmap(xpm));
    }
    // The title can be asked for only after setSource, which loads the document it comes from.
    m_pBrowser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    const QString title = m_pBrowser->documentTitle();
    m_pBrowser->setWindowTitle(title.isEmpty() ? ToQString(AfxLoadString(AFX_IDS_APP_TITLE)) : title);
    if (!m_pBrowser->isVisible())
        Place();
    m_pBrowser->show();
    m_pBrowser->raise();
    m_pBrowser->activateWindow();
    return true;
}

void CHelpWindow::Place()
{
    // Centred in the screen's free area, and no larger than it: on a 640 by 480 screen
    // the frame and the caption stay reachable. The frame is taken as the main window's.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        m_pBrowser->resize(kHelpWidth, kHelpHeight);
        return;
    }
    // The margins stay zero when the main window has no native window yet.
    QMargins frame;
    if (CFrameWnd* main = AfxGetMainWnd(); main != nullptr && main->GetWidget() != nullptr)
        if (QWindow* window = main->GetWidget()->windowHandle())
            frame = window->frameMargins();
    const QRect free = screen->availableGeometry();
    // With side margins of 8 and a free width of 1920, cx is 640 + 8 + 8 = 656 and the left edge
    // lands at (1920 - 656) / 2 = 632.
    const int cx = kHelpWidth + frame.left() + frame.right();
    const int cy = kHelpHeight + frame.top() + frame.bottom();
    const CWindowArea centred = {free.x() + (free.width() - cx) / 2, free.y() + (free.height() - cy) / 2, cx, cy};
    const CWindowArea place = FitWindowToArea(centred, {free.x(), free.y(), free.width(), free.height()});
    // Qt's resize takes the size without the frame, so the margins come off again; move takes the
    // frame's corner.
    m_pBrowser->resize(place.cx - frame.left() - frame.right(), place.cy - frame.top() - frame.bottom());
    m_pBrowser->move(place.x, place.y);
}
