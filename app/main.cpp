// pairo: the desktop program.
#include "resources/Resources.h"
#include "ui/PairoApp.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Looks through the arguments first: a help or version option is answered on stdout and ends the
// process, otherwise a QApplication is built and AfxWinMain takes over, its result becoming the
// exit status. The version text serves both paths, printed in one and handed to Qt in the other.
const char* const kPairoUsage =
    "usage: pairo [Qt-options] [FILE]\n"
    "  FILE           the document's name, under which the answers are saved\n"
    "  Qt-options     those of every Qt program, such as -platform NAME or -display DISPLAY\n"
    "  -h, --help     this text;  -V, --version  the program's version\n"
    "exit status: 0 the window was closed, 1 FILE could not be opened or the window could\n"
    "  not be created\n";

QString VersionText()
{
    const VersionResource& version = GetVersionResource();
    return QString("%1.%2.%3.%4")
        .arg(version.fileVersion[0])
        .arg(version.fileVersion[1])
        .arg(version.fileVersion[2])
        .arg(version.fileVersion[3]);
}

// --help and --version answer before Qt starts: no display is needed and no window opens.
// Returns the text to print, or nothing when the window is to run.
const char* EarlyOption(int argc, char** argv)
{
    // The first match wins and a bare -- ends the scan, so "pairo -- -h" yields nullptr.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h"))
            return kPairoUsage;
        if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-V"))
            return "";
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const char* early = EarlyOption(argc, argv)) {
        const QByteArray text = *early ? QByteArray(early) : ("pairo " + VersionText() + "\n").toUtf8();
        // fwrite may only fill the stdio buffer; the flush brings out a late error such as a full
        // disk, which then gives a failing exit status.
        const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == std::size_t(text.size()) &&
                             std::fflush(stdout) == 0;
        return written ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(VersionText());
    QGuiApplication::setDesktopFileName("pairo");

    // Declared after app, so it is destroyed first, while the QApplication still exists.
    CPairoApp theApp;
    return AfxWinMain(theApp);
}
