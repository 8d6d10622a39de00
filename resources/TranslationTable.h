#pragma once

#include <span>
#include <string_view>

// The translations as the build reads them out of resources/translations/ (pairo_ts_to_table):
// one table a language, its texts sorted by the bytes of their source text.

struct CTranslatedText {
    std::string_view source;
    std::span<const std::string_view> forms;  // one, or one per numerus form
};

struct CTranslationTable {
    std::string_view code;
    std::span<const CTranslatedText> texts;
};

// Every translated language, by code.
std::span<const CTranslationTable> TranslationTables();
