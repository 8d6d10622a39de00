// Build tool: writes the program icon, kept as XPM in the resources, as a PNG for installing,
// at the icon's own size or at another a desktop asks for:
//
//   pairo_xpm_to_png OUT.png [SIZE]
//
// Whole multiples of the drawn size keep its pixels sharp; other sizes are smoothed.
#include "resources/Resource.h"
#include "resources/Resources.h"

#include <QGuiApplication>
#include <QImage>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage image(FindIconResource(IDR_MAINFRAME));
    if (image.isNull())
        return 1;
    if (argc == 3) {
        const int size = QByteArray(argv[2]).toInt();
        if (size <= 0)
            return 2;
        const bool multiple = size >= image.width() && size % image.width() == 0;
        image = image.convertToFormat(QImage::Format_ARGB32)
                    .scaled(size, size, Qt::KeepAspectRatio, multiple ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
