#pragma once

#include <string>
#include <string_view>
#include <vector>

class IProfile;

// Which language the interface speaks. `asked` is the command line's choice, `stored` the
// setting's; either is taken only when it names one of the `available` languages (the
// source language first). With neither, the system's first interface language decides.
std::string ChooseLanguage(std::string_view asked, std::string_view stored,
                           const std::vector<std::string>& systemLanguages,
                           const std::vector<std::string>& available);

// The language for the system's first interface language ("ja-JP", "en-US", "C"): the
// source language for itself and for the C and POSIX locales (no language chosen: the
// program's own), an available translation by its language, English for everything else.
std::string LanguageOfSystem(const std::vector<std::string>& systemLanguages,
                             const std::vector<std::string>& available);

// The stored choice; empty when none is stored.
std::string ReadLanguage(IProfile& profile);
bool WriteLanguage(IProfile& profile, std::string_view code);
