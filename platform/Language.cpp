#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Where the build puts the translations among the program's Qt resources.
const QString kTranslationDir = QStringLiteral(":/i18n");
// Every text of the program is looked up in one context.
constexpr const char* kContext = "Pairo";

struct CLanguageState {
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

// The translation files live in this library's Qt resources, which a static library
// registers only when asked (at global scope, where the macro's name is declared).
static void RegisterTranslationFiles()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pairo_translations);
        return true;
    }();
    (void)registered;
}

std::vector<std::string> SystemUiLanguages()
{
    std::vector<std::string> languages;
    for (const QString& name : QLocale::system().uiLanguages())
        languages.push_back(name.toStdString());
    return languages;
}

bool SetLanguage(std::string_view code)
{
    if (!IsAvailableLanguage(code))
        return false;
    CLanguageState& state = State();
    std::unique_ptr<QTranslator> program;
    if (code != kSourceLanguage) {
        RegisterTranslationFiles();
        program = std::make_unique<QTranslator>();
        if (!program->load(ProgramFile(code)))
            return false;
    }
    state.m_pProgram = std::move(program);
    SetTextLanguage(code);
    if (QCoreApplication::instance() != nullptr) {
        if (state.m_pQt != nullptr)
            QCoreApplication::removeTranslator(state.m_pQt.get());
        state.m_pQt = LoadQtTranslation(CurrentLanguage());
        if (state.m_pQt != nullptr)
            QCoreApplication::installTranslator(state.m_pQt.get());
    }
    return true;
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
