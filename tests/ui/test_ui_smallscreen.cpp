// The program on a 640 by 480 screen (the offscreen platform given that screen): the
// main window at its clamped place, the help window inside the screen's free area, and the
// window grown for the extended bar no further than the screen.
#include "ui_fixture.h"

#include "platform/ui/HelpWindow.h"
#include "resources/AfxRes.h"
#include "resources/Resource.h"

#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTextBrowser>

namespace {

TEST_F(UiTest, OnASmallScreenTheHelpWindowFitsTheFreeArea)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(640, 480));
    {
        QFile help(TempPath("pairo.html"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("<html><head><title>help</title></head><body><p>text</p></body></html>");
    }
    m_profile.WriteProfileInt("Settings", "Xpos", 400);
    m_profile.WriteProfileInt("Settings", "Ypos", 50);
    StartApp(&m_profile);
    EXPECT_EQ(Frame().GetMainWindow()->frameGeometry().topLeft(), QPoint(130, 50));
    Frame().SendCommand(ID_HELP_FINDER);
    ASSERT_NE(m_pApp->GetHelpWindow(), nullptr);
    QTextBrowser* browser = m_pApp->GetHelpWindow()->GetBrowser();
    ASSERT_TRUE(browser->isVisible());
    QCoreApplication::processEvents();
    const QRect place = browser->frameGeometry();
    EXPECT_TRUE(screen.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                        << place.height();
    // As large as the free area lets it be.
    EXPECT_EQ(place.height(), screen.height());
}

} // namespace

TEST_F(UiTest, OnASmallScreenTheExtendedBarGrowsTheWindowOnlyAsFarAsTheScreenAllows)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_profile.WriteProfileInt("Extended", "Visible", 1);
    StartApp(&m_profile);
    QMainWindow* main = Frame().GetMainWindow();
    ASSERT_TRUE(main->isVisible());
    QCoreApplication::processEvents();
    // Grown from the stored place, moved only as far as it must to stay on the screen:
    // as wide as the screen, which the widest table needs.
    EXPECT_GT(main->frameGeometry().height(), 300);
    EXPECT_EQ(main->frameGeometry().width(), screen.width());
    EXPECT_TRUE(screen.contains(main->frameGeometry()))
        << main->frameGeometry().width() << "x" << main->frameGeometry().height();
    // Hidden, the base size and place come back.
    Frame().SendCommand(ID_VIEW_EXTENDED_BAR);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->frameGeometry(), QRect(50, 50, 510, 300));
}
