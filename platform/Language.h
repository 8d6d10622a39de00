#pragma once

#include "resources/Translations.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The language of the interface: the languages and the current one come from
// resources/Translations.h; here the window's texts are translated through Qt, from the same
// pairo_<code>.ts files built into the program as Qt translation files.

// The system's user-interface languages, the preferred one first, as Qt names them
// ("ja-JP", "en-US"; "C" for the C and POSIX locales).
std::vector<std::string> SystemUiLanguages();

// The same without Qt, read from the environment as Qt reads it on Unix: the colon-separated
// list of LANGUAGE, else the first of LC_ALL, LC_MESSAGES and LANG that is set, as written
// there ("ja_JP.UTF-8", "POSIX"); "C" where none is set.
std::vector<std::string> EnvironmentUiLanguages(const std::function<const char*(const char*)>& getEnv);
std::vector<std::string> EnvironmentUiLanguages();

// Takes "--lang CODE" or "--lang=CODE" out of a command line's arguments and returns the
// code (the last one given); empty text for a "--lang" with nothing after it, no value
// without the option.
std::optional<std::string> TakeLanguageOption(std::vector<std::string>& arguments);

// Switches the texts to `code`: the program's own (the current language of
// resources/Translations.h with them) and those of Qt's dialogs (when an application object
// exists, and Qt's translation for the language is installed). False, and nothing changed,
// for a language the program does not carry.
bool SetLanguage(std::string_view code);

// The current language's text for a source text; the source text itself in the source
// language, and where a translation is missing. Texts are UTF-8.
std::string AfxTranslate(std::string_view source);
// The same for a text about `n` things, in the language's form for that number.
std::string AfxTranslate(std::string_view source, int n);
// Whether the current language has a text of its own for `source` (the source language has
// every text).
bool HasTranslation(std::string_view source);
