/*
 * Picks the interface language by falling through three sources: the command line, the stored
 * setting, then the system. The first two must match an available code exactly, while a system
 * name is first reduced to its language part. Reading and writing the setting does no checking; an
 * unknown stored code is passed over when choosing.
 */
#include "settings/Language.h"

#include "platform/Profile.h"
#include "settings/SettingsKeys.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& languages, std::string_view code)
{
    return std::find(languages.begin(), languages.end(), code) != languages.end();
}

// The language subtag of a name such as "en-US", "ja_JP.UTF-8" or "C", in small letters.
std::string PrimaryLanguage(std::string_view name)
{
    // Without a separator the search gives npos and the whole name stays; "ja_JP.UTF-8" gives
    // "ja".
    name = name.substr(0, name.find_first_of("-_.@"));
    std::string code(name);
    for (char& c : code)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return code;
}

} // namespace

std::string LanguageOfSystem(const std::vector<std::string>& systemLanguages,
                             const std::vector<std::string>& available)
{
    // The literal serves only an empty list; otherwise the first entry counts as the source
    // language.
    const std::string source = available.empty() ? std::string("ja") : available.front();
    const std::string first = systemLanguages.empty() ? std::string() : PrimaryLanguage(systemLanguages.front());
    // Names are already in small letters here, so "C.UTF-8" arrives as "c".
    if (first.empty() || first == "c" || first == "posix")
        return source;
    if (Contains(available, first))
        return first;
    return Contains(available, "en") ? std::string("en") : source;
}

std::string ChooseLanguage(std::string_view asked, std::string_view stored,
                           const std::vector<std::string>& systemLanguages,
                           const std::vector<std::string>& available)
{
    // No reduction here: "en-US" does not match "en" and falls through.
    if (Contains(available, asked))
        return std::string(asked);
    if (Contains(available, stored))
        return std::string(stored);
    return LanguageOfSystem(systemLanguages, available);
}

std::string ReadLanguage(IProfile& profile)
{
    return profile.GetProfileString(kSectionInterface, kKeyLanguage, "");
}

bool WriteLanguage(IProfile& profile, std::string_view code)
{
    return profile.WriteProfileString(kSectionInterface, kKeyLanguage, code);
}
