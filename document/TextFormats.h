#pragma once

#include <string>
#include <string_view>

// The pieces of the csv (RFC 4180) and json outputs that every writer shares.

// A csv field: quoted, with inner quotes doubled, when it holds a comma, a quote, a
// carriage return or a line feed; as it stands otherwise.
std::string CsvField(std::string_view text);

// A json string literal with its quotes: '"', '\\' and control characters escaped, other
// UTF-8 bytes as they are.
std::string JsonString(std::string_view text);

// A json number: the shortest text that reads back to the same double. Json has no
// infinity or NaN; they are written as null.
std::string JsonNumber(double value);
