#pragma once

#include <string>
#include <vector>

// The interface language of a command-line run, for its outcome messages: "--lang CODE"
// (or "--lang=CODE") taken out of `arguments`, else the system's first interface
// language (`systemLanguages`, preferred first). Returns the usage error, in English and
// ending in a new line, for a language the program does not carry (and leaves the
// language as it was); empty once the language is set. Only the texts without Qt
// (resources/Translations.h) follow it.
std::string ApplyLanguageOption(std::vector<std::string>& arguments,
                                const std::vector<std::string>& systemLanguages);
// The usage error for a --lang without a language the program carries.
std::string LanguageUsageError();
// The same with the languages the environment names (EnvironmentUiLanguages: the command
// line reads no stored setting, which lives in the window's Qt settings).
std::string ApplyLanguageOption(std::vector<std::string>& arguments);
