// The language names a program finds before it has Qt: the --lang option of its command
// line and the languages of its environment. No Qt here, so the command line links it alone.
#include "platform/Language.h"

#include <algorithm>
#include <cstdlib>

std::optional<std::string> TakeLanguageOption(std::vector<std::string>& arguments)
{
    constexpr std::string_view kOption = "--lang";
    std::optional<std::string> code;
    // The header has no increment: an erase moves the next argument into slot i, so the index
    // advances only past an argument that is kept.
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string& arg = arguments[i];
        if (arg == kOption) {
            // Copied out before the erase below, which shifts the elements that this reads.
            code = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
            // The min keeps the range inside the vector when "--lang" comes last and there is no
            // code to remove with it.
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, arguments.size())));
        } else if (arg.starts_with(kOption) && arg[kOption.size()] == '=') {
            code = arg.substr(kOption.size() + 1);
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
        } else
            ++i;
    }
    return code;
}

std::vector<std::string> EnvironmentUiLanguages(const std::function<const char*(const char*)>& getEnv)
{
    // An unset variable (null) and an empty one both become empty text, so they are passed over
    // alike.
    const auto value = [&](const char* name) {
        const char* text = getEnv(name);
        return std::string(text != nullptr ? text : "");
    };
    std::vector<std::string> languages;
    const std::string list = value("LANGUAGE");
    for (std::size_t begin = 0; begin < list.size();) {
        // The last item has no colon, so npos is cut to the list's size and `begin` then passes
        // the end. "ja::en" gives "ja" and "en"; the empty item is skipped.
        const std::size_t end = std::min(list.find(':', begin), list.size());
        if (end > begin)
            languages.push_back(list.substr(begin, end - begin));
        begin = end + 1;
    }
    // Tests the result, not the variable, so a LANGUAGE of ":" also falls back to the locale.
    if (languages.empty()) {
        std::string locale;
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (locale = value(name); !locale.empty())
                break;
        languages.push_back(locale.empty() ? std::string("C") : locale);
    }
    return languages;
}

std::vector<std::string> EnvironmentUiLanguages()
{
    return EnvironmentUiLanguages([](const char* name) { return std::getenv(name); });
}
