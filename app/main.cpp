// pairo: the desktop program.
#include "resources/Resources.h"
#include "ui/PairoApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const VersionResource& version = GetVersionResource();
    QApplication::setApplicationVersion(QString("%1.%2.%3.%4")
                                            .arg(version.fileVersion[0])
                                            .arg(version.fileVersion[1])
                                            .arg(version.fileVersion[2])
                                            .arg(version.fileVersion[3]));
    QGuiApplication::setDesktopFileName("pairo");

    CPairoApp theApp;
    return AfxWinMain(theApp);
}
