#include "platform/ui/HelpWindow.h"

#include "platform/ui/Strings.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTextBrowser>
#include <QUrl>

CHelpWindow::CHelpWindow() = default;
CHelpWindow::~CHelpWindow() = default;

bool CHelpWindow::Open(const std::string& pathUtf8)
{
    const QString path = ToQString(pathUtf8);
    QFile file(path);
    if (pathUtf8.empty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    if (m_pBrowser == nullptr) {
        m_pBrowser = std::make_unique<QTextBrowser>();
        m_pBrowser->setObjectName("HelpWindow");
        m_pBrowser->setOpenExternalLinks(true);
        m_pBrowser->resize(640, 560);
        if (const char* const* xpm = FindIconResource(128))
            m_pBrowser->setWindowIcon(QPixmap(xpm));
    }
    m_pBrowser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    const QString title = m_pBrowser->documentTitle();
    m_pBrowser->setWindowTitle(title.isEmpty() ? ToQString(AfxLoadString(AFX_IDS_APP_TITLE)) : title);
    m_pBrowser->show();
    m_pBrowser->raise();
    m_pBrowser->activateWindow();
    return true;
}
