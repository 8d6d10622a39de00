#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// Where the build puts the translations among the program's Qt resources.
const QString kTranslationDir = QStringLiteral(":/i18n");
// Every text of the program is looked up in one context.
constexpr const char* kContext = "Pairo";

struct CLanguageState {
    std::string m_strCode{kSourceLanguage};
    std::unique_ptr<QTranslator> m_pProgram;  // null in the source language
    std::unique_ptr<QTranslator> m_pQt;       // Qt's own dialogs, when installed
};

CLanguageState& State()
{
    static CLanguageState state;
    return state;
}

QString ProgramFile(std::string_view code)
{
    return kTranslationDir + "/pairo_" + QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()))
           + ".qm";
}

// Qt's translation of its own dialogs into `code`; null where none is installed.
std::unique_ptr<QTranslator> LoadQtTranslation(const std::string& code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromStdString("qtbase_" + code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace

std::vector<std::string> AvailableLanguages()
{
    std::vector<std::string> codes{std::string(kSourceLanguage)};
    const QStringList files = QDir(kTranslationDir).entryList({"pairo_*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes.push_back(file.mid(6, file.size() - 6 - 3).toStdString());
    return codes;
}

bool IsAvailableLanguage(std::string_view code)
{
    for (const std::string& available : AvailableLanguages())
        if (available == code)
            return true;
    return false;
}

std::vector<std::string> SystemUiLanguages()
{
    std::vector<std::string> languages;
    for (const QString& name : QLocale::system().uiLanguages())
        languages.push_back(name.toStdString());
    return languages;
}

std::optional<std::string> TakeLanguageOption(std::vector<std::string>& arguments)
{
    constexpr std::string_view kOption = "--lang";
    std::optional<std::string> code;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string& arg = arguments[i];
        if (arg == kOption) {
            code = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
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

bool SetLanguage(std::string_view code)
{
    if (!IsAvailableLanguage(code))
        return false;
    CLanguageState& state = State();
    std::unique_ptr<QTranslator> program;
    if (code != kSourceLanguage) {
        program = std::make_unique<QTranslator>();
        if (!program->load(ProgramFile(code)))
            return false;
    }
    state.m_pProgram = std::move(program);
    state.m_strCode = std::string(code);
    if (QCoreApplication::instance() != nullptr) {
        if (state.m_pQt != nullptr)
            QCoreApplication::removeTranslator(state.m_pQt.get());
        state.m_pQt = LoadQtTranslation(state.m_strCode);
        if (state.m_pQt != nullptr)
            QCoreApplication::installTranslator(state.m_pQt.get());
    }
    return true;
}

const std::string& CurrentLanguage()
{
    return State().m_strCode;
}

std::string AfxTranslate(std::string_view source)
{
    return AfxTranslate(source, -1);
}

std::string AfxTranslate(std::string_view source, int n)
{
    const CLanguageState& state = State();
    if (state.m_pProgram == nullptr || source.empty())
        return std::string(source);
    const std::string key(source);
    const QString text = state.m_pProgram->translate(kContext, key.c_str(), nullptr, n);
    return text.isEmpty() ? key : text.toStdString();
}

bool HasTranslation(std::string_view source)
{
    const CLanguageState& state = State();
    if (state.m_pProgram == nullptr)
        return true;
    const std::string key(source);
    return !state.m_pProgram->translate(kContext, key.c_str()).isEmpty();
}
