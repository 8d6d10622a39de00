#include "resources/Translations.h"

#include "resources/TranslationTable.h"

#include <algorithm>
#include <cstddef>

namespace {

std::string& CurrentCode()
{
    static std::string code{kSourceLanguage};
    return code;
}

const CTranslationTable* FindTable(std::string_view code)
{
    for (const CTranslationTable& table : TranslationTables())
        if (table.code == code)
            return &table;
    return nullptr;
}

// Which of a text's forms speaks of `n` things: the first without a number and for one, the
// second for any other number (the rule of English and of the languages counted alike). A
// text without that form has no translation for the number, as with Qt's translators.
std::size_t FormFor(int n)
{
    return n < 0 || n == 1 ? 0 : 1;
}

} // namespace

std::vector<std::string> AvailableLanguages()
{
    std::vector<std::string> codes{std::string(kSourceLanguage)};
    for (const CTranslationTable& table : TranslationTables())
        codes.emplace_back(table.code);
    return codes;
}

bool IsAvailableLanguage(std::string_view code)
{
    return code == kSourceLanguage || FindTable(code) != nullptr;
}

bool SetTextLanguage(std::string_view code)
{
    if (!IsAvailableLanguage(code))
        return false;
    CurrentCode() = std::string(code);
    return true;
}

const std::string& CurrentLanguage()
{
    return CurrentCode();
}

std::optional<std::string_view> FindTranslation(std::string_view code, std::string_view source, int n)
{
    const CTranslationTable* table = FindTable(code);
    if (table == nullptr)
        return std::nullopt;
    const auto text = std::lower_bound(table->texts.begin(), table->texts.end(), source,
                                       [](const CTranslatedText& t, std::string_view s) { return t.source < s; });
    if (text == table->texts.end() || text->source != source)
        return std::nullopt;
    const std::size_t form = FormFor(n);
    if (form >= text->forms.size() || text->forms[form].empty())
        return std::nullopt;
    return text->forms[form];
}

std::string TranslateText(std::string_view source)
{
    return TranslateText(source, -1);
}

std::string TranslateText(std::string_view source, int n)
{
    return std::string(FindTranslation(CurrentCode(), source, n).value_or(source));
}
