#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The language of the interface. The program's texts are written in Japanese, its source
// language; every other language is a translation of them, built from resources/translations/
// pairo_<code>.ts into the program as a Qt translation file. A language is named by its code
// ("ja", "en").

inline constexpr std::string_view kSourceLanguage = "ja";

// The source language first, then every language the program carries a translation for.
std::vector<std::string> AvailableLanguages();
bool IsAvailableLanguage(std::string_view code);

// The system's user-interface languages, the preferred one first, as Qt names them
// ("ja-JP", "en-US"; "C" for the C and POSIX locales).
std::vector<std::string> SystemUiLanguages();

// Takes "--lang CODE" or "--lang=CODE" out of a command line's arguments and returns the
// code (the last one given); empty text for a "--lang" with nothing after it, no value
// without the option.
std::optional<std::string> TakeLanguageOption(std::vector<std::string>& arguments);

// Switches the texts to `code`: the program's own and those of Qt's dialogs (when an
// application object exists, and Qt's translation for the language is installed). False,
// and nothing changed, for a language the program does not carry.
bool SetLanguage(std::string_view code);
const std::string& CurrentLanguage();

// The current language's text for a source text; the source text itself in the source
// language, and where a translation is missing. Texts are UTF-8.
std::string AfxTranslate(std::string_view source);
// The same for a text about `n` things, in the language's form for that number.
std::string AfxTranslate(std::string_view source, int n);
// Whether the current language has a text of its own for `source` (the source language has
// every text).
bool HasTranslation(std::string_view source);
