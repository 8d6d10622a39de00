#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The languages of the program's texts, without Qt. The texts are written in Japanese, the
// source language; every other language is a translation of them, one resources/translations/
// pairo_<code>.ts file each, built into the program as a table. A language is named by its
// code ("ja", "en"). One current language serves the whole process; the window's platform
// layer sets it together with its own translators.

inline constexpr std::string_view kSourceLanguage = "ja";

// The source language first, then every language the program carries a translation for.
std::vector<std::string> AvailableLanguages();
bool IsAvailableLanguage(std::string_view code);

// Makes `code` the current language; false, and nothing changed, for a language the
// program does not carry.
bool SetTextLanguage(std::string_view code);
const std::string& CurrentLanguage();

// The current language's text for a source text; the source text itself in the source
// language, and where a translation is missing. Texts are UTF-8.
std::string TranslateText(std::string_view source);
// The same for a text about `n` things, in the language's form for that number.
std::string TranslateText(std::string_view source, int n);

// The translation of `source` into `code` for `n` things (negative: no number), or none.
std::optional<std::string_view> FindTranslation(std::string_view code, std::string_view source, int n);
