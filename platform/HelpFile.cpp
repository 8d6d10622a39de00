/*
 * Finds the help page by string work alone, touching the disk only through the caller's `exists`.
 * One function lists the possible paths, one picks the first that exists, and one swaps a path for
 * its translated sibling.
 */
#include "platform/HelpFile.h"

namespace {

std::string_view WithoutTrailingSlashes(std::string_view dir)
{
    // Callers append their own '/', so "/" must shrink to empty text here: the path becomes
    // "/pairo.html", not "//pairo.html".
    while (!dir.empty() && dir.back() == '/')
        dir.remove_suffix(1);
    return dir;
}

// The folder above `dir`; the root stays the root (empty after the trailing slash is gone).
std::string_view ParentOf(std::string_view dir)
{
    const auto slash = dir.rfind('/');
    // "/usr/bin" gives "/usr", while "/bin" gives empty text, so the second candidate starts at
    // "/share".
    return slash == std::string_view::npos ? std::string_view() : dir.substr(0, slash);
}

} // namespace

std::vector<std::string> HelpFileCandidates(std::string_view programDir, std::string_view programName)
{
    const std::string_view dir = WithoutTrailingSlashes(programDir);
    const std::string fileName = std::string(programName) + ".html";
    return {
        std::string(dir) + '/' + fileName,
        std::string(ParentOf(dir)) + "/share/pairo/" + fileName,
    };
}

std::string HelpFileForLanguage(const std::string& helpFile, std::string_view language,
                                std::string_view sourceLanguage,
                                const std::function<bool(const std::string&)>& exists)
{
    const std::size_t dot = helpFile.rfind('.');
    const std::size_t slash = helpFile.rfind('/');
    // A last dot before the last slash belongs to a folder, as in "/opt/v1.2/help"; inserting the
    // code there would change the folder's name.
    if (language == sourceLanguage || language.empty() || dot == std::string::npos
        || (slash != std::string::npos && dot < slash))
        return helpFile;
    std::string localized = helpFile.substr(0, dot) + '.' + std::string(language) + helpFile.substr(dot);
    return exists(localized) ? localized : helpFile;
}

std::string ChooseHelpFile(const std::vector<std::string>& candidates,
                           const std::function<bool(const std::string&)>& exists)
{
    for (const std::string& path : candidates)
        if (exists(path))
            return path;
    return candidates.empty() ? std::string() : candidates.front();
}
