// Build tool: writes the program icon, kept as XPM in the resources, as a PNG for installing.
#include "resources/Resource.h"
#include "resources/Resources.h"

#include <QGuiApplication>
#include <QImage>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage image(FindIconResource(IDR_MAINFRAME));
    return !image.isNull() && image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
