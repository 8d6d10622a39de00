#pragma once

#include "platform/Document.h"

#include <string>

struct SaveResult {
    bool ok = false;
    std::string error; // UTF-8, empty on success
};

// Stores the document into the file at `pathUtf8` through a storing archive that writes
// the bytes it is given as they are. The new content replaces the file only once all of
// it is written: a failed save leaves an earlier file at that path as it was and no
// partial or temporary file behind. A document that writes nothing leaves a 0-byte file.
// On success the document takes the path as its path name.
SaveResult SaveDocumentTo(CDocument& doc, const std::string& pathUtf8);
