#pragma once

#include "platform/Profile.h"

#include <memory>
#include <string>
#include <string_view>

class QSettings;

// The per-user profile on disk: the registry key HKCU\Software\<maker>\<application> on
// Windows, the file <config folder>/<maker>/<application>.conf (UTF-8 ini) elsewhere.
// Sections are groups of that key or file. Writes are kept in memory until Flush() or
// the destructor, which writes them out, so that the next run sees them.
class CSettingsProfile : public IProfile {
public:
    explicit CSettingsProfile(std::string_view organization = "Harrow Works",
                              std::string_view application = "ペアロ");
    ~CSettingsProfile() override;
    CSettingsProfile(const CSettingsProfile&) = delete;
    CSettingsProfile& operator=(const CSettingsProfile&) = delete;

    std::uint32_t GetProfileInt(std::string_view section, std::string_view entry, int def) override;
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value) override;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view def = {}) override;
    bool WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view value) override;

    // Writes pending changes out and takes in changes made by others; false when the
    // store could not be written.
    bool Flush() override;
    // The file (or registry path) behind the profile, UTF-8.
    std::string GetLocation() const override;

private:
    std::unique_ptr<QSettings> m_pSettings;
};
