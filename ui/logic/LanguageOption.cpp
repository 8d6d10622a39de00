/*
 * Settles the language of a command-line run: the option is taken out of the arguments first, then
 * checked, and only a carried language reaches SetTextLanguage.
 */
#include "ui/logic/LanguageOption.h"

#include "platform/Language.h"
#include "settings/Language.h"

std::string ApplyLanguageOption(std::vector<std::string>& arguments,
                                const std::vector<std::string>& systemLanguages)
{
    const std::optional<std::string> asked = TakeLanguageOption(arguments);
    const std::vector<std::string> available = AvailableLanguages();
    if (asked.has_value() && !IsAvailableLanguage(*asked))
        return LanguageUsageError();
    SetTextLanguage(ChooseLanguage(asked.value_or(""), "", systemLanguages, available));
    return {};
}

std::string LanguageUsageError()
{
    std::string codes;
    // The separator goes in only once codes holds something, so codes a and b read "a, b" without
    // a leading comma.
    for (const std::string& code : AvailableLanguages())
        codes += (codes.empty() ? "" : ", ") + code;
    return "--lang takes one of " + codes + "\n";
}

std::string ApplyLanguageOption(std::vector<std::string>& arguments)
{
    return ApplyLanguageOption(arguments, EnvironmentUiLanguages());
}
