// The interface language: chosen at start-up, and the View menu's language items.
#include "ui/PairoApp.h"

#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/ui/CmdTarget.h"
#include "resources/Resource.h"
#include "settings/Language.h"
#include "ui/logic/LanguageOption.h"

#include <cstdio>

namespace {

std::string MenuLanguage(unsigned id)
{
    return id == ID_VIEW_LANGUAGE_EN ? "en" : "ja";
}

} // namespace

void CPairoApp::MapLanguageCommands()
{
    for (unsigned id : {ID_VIEW_LANGUAGE_JA, ID_VIEW_LANGUAGE_EN}) {
        MapCommand(id, std::function<void()>([this, id] { OnViewLanguage(MenuLanguage(id)); }));
        MapUpdateCommandUI(id, std::function<void(CCmdUI*)>([this, id](CCmdUI* pCmdUI) {
                               pCmdUI->SetRadio(m_strChosenLanguage == MenuLanguage(id));
                           }));
    }
}

bool CPairoApp::ApplyLanguage(const CCommandLineInfo& cmdInfo)
{
    const std::vector<std::string> available = AvailableLanguages();
    if (cmdInfo.m_strLanguage.has_value() && !IsAvailableLanguage(*cmdInfo.m_strLanguage)) {
        std::fputs(("pairo: " + LanguageUsageError()).c_str(), stderr);
        return false;
    }
    const std::string stored = GetProfile() != nullptr ? ReadLanguage(*GetProfile()) : std::string();
    UseLanguage(ChooseLanguage(cmdInfo.m_strLanguage.value_or(""), stored, GetSystemLanguages(), available));
    m_strChosenLanguage = CurrentLanguage();
    return true;
}

// The choice is stored (also the language this run was asked for on the command line) and
// takes effect at the next start, which a change from this run's language says in both.
void CPairoApp::OnViewLanguage(const std::string& code)
{
    const bool changed = code != m_strChosenLanguage;
    m_strChosenLanguage = code;
    if (GetProfile() != nullptr)
        WriteLanguage(*GetProfile(), code);
    if (changed && code != CurrentLanguage())
        AfxMessageBox(AfxTranslate("言語は次の起動から切り替わります。\nThe language changes at the next start."),
                      MB_OK);
}
