#pragma once

#include "platform/Document.h"

#include <string>

struct SaveResult {
    bool ok = false;
    std::string error; // UTF-8, empty on success
    // False when the document wrote no byte: then nothing was stored, no file was created
    // or emptied, and the document's path name is as it was.
    bool stored = false;
};

// Stores the document into the file at `pathUtf8` through a storing archive that writes
// the bytes it is given as they are. The file is opened with the first byte written, so a
// document that writes nothing leaves the disk untouched.
// A regular file (or a new one) is replaced only once all of the content is written: a
// failed save leaves an earlier file at that path as it was and no partial or temporary
// file behind. A symbolic link stays as it is and the file it points to is replaced,
// beside that file. A path that names something other than a regular file or a folder
// (a FIFO, a character device, a socket) is written into directly, with no temporary file.
// On success the document takes the path as its path name.
SaveResult SaveDocumentTo(CDocument& doc, const std::string& pathUtf8);
