// Every reading and writing again under a locale whose decimal point is a comma.
#include "test_valuetext_cases.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace vt_cases;

namespace {

// glibc's setlocale keeps the path list it builds from LOCPATH; that is not ours to report.
struct CLocaleLeakGuard {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler m_disabler;
#endif
};

const char* SetCommaLocale()
{
    [[maybe_unused]] CLocaleLeakGuard guard;
    static const char* const kNames[] = {
        "de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro", "de_AT.UTF-8",
        "fr_FR.UTF-8", "it_IT.UTF-8", "nl_NL.UTF-8", "es_ES.UTF-8",
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const char* name : kNames) {
            if (std::setlocale(LC_ALL, name) != nullptr
                && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                try {
                    std::locale::global(std::locale(name));
                } catch (const std::runtime_error&) {
                    // the C locale alone is set; the C++ global locale stays classic
                }
                return name;
            }
        }
#ifdef PAIRO_TEST_LOCALE_DIR
        // None installed: use the one compiled into the build folder.
        setenv("LOCPATH", PAIRO_TEST_LOCALE_DIR, 1);
#else
        break;
#endif
    }
    std::setlocale(LC_ALL, "C");
    return nullptr;
}

} // namespace

TEST(ValueTextLocale, DecimalCommaChangesNothing)
{
    const char* name = SetCommaLocale();
    if (name == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed (tried de_DE.UTF-8 and others)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << name;

    ExpectReadCases();
    ExpectTargetCases();
    ExpectTextCases(FixedCases());
    ExpectTextCases(EngCases());
    ExpectTextCases(FormatTextCases());

    [[maybe_unused]] CLocaleLeakGuard guard;
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}
