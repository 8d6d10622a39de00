/*
 * Reads Num Lock from the brightness files of the matching LEDs: one lit LED gives true, readable
 * but unlit ones give false, and no readable file gives no value.
 */
#include "platform/ui/NumLock.h"

#include <QDir>
#include <QFile>
#include <QStringList>

std::optional<bool> QueryNumLockIndicator()
{
    // The kernel mirrors the keyboard LEDs that the display server sets.
    static const QStringList files = [] {
        // The paths are collected once, on the first call; later calls only read the files again.
        QStringList paths;
        const QDir leds("/sys/class/leds");
        for (const QString& name : leds.entryList({"*numlock*"}, QDir::Dirs | QDir::NoDotAndDotDot))
            paths << leds.filePath(name + "/brightness");
        return paths;
    }();
    if (files.isEmpty())
        return std::nullopt;
    bool known = false;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        known = true;
        const QByteArray value = file.readAll().trimmed();
        if (!value.isEmpty() && value != "0")
            return true;
    }
    return known ? std::optional<bool>(false) : std::nullopt;
}
