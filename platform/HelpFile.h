#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where the help file, named after the program with the extension ".html", may lie, in the
// order they are tried: beside the program (a build tree, a Windows-style install), then in
// the program data folder of a Unix-style install, <prefix>/share/pairo with the program in
// <prefix>/bin. `programDir` is an absolute folder with '/' separators, as Qt gives it.
std::vector<std::string> HelpFileCandidates(std::string_view programDir, std::string_view programName);

// The help file of `language` beside the source language's `helpFile`, named with the
// language's code before the extension ("pairo.html", "en": "pairo.en.html"), when it
// `exists`; else `helpFile` itself.
std::string HelpFileForLanguage(const std::string& helpFile, std::string_view language,
                                std::string_view sourceLanguage,
                                const std::function<bool(const std::string&)>& exists);

// The first candidate that `exists`; the first of all when none does, so that a missing
// help file is reported where it is looked for first.
std::string ChooseHelpFile(const std::vector<std::string>& candidates,
                           const std::function<bool(const std::string&)>& exists);
