#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The application's profile: integers and texts in sections, per user.
// Integers keep their 32 bits and read back unsigned; texts are UTF-8.
class IProfile {
public:
    virtual ~IProfile() = default;
    // The stored value, or `def` when the section or the value is missing or is not an integer.
    virtual std::uint32_t GetProfileInt(std::string_view section, std::string_view entry, int def) = 0;
    virtual bool WriteProfileInt(std::string_view section, std::string_view entry, int value) = 0;
    // The stored text, or `def` when missing.
    virtual std::string GetProfileString(std::string_view section, std::string_view entry,
                                         std::string_view def = {}) = 0;
    virtual bool WriteProfileString(std::string_view section, std::string_view entry,
                                    std::string_view value) = 0;
    // Writes pending changes out; false when the store could not be written. A store that
    // holds everything in memory has nothing to write out.
    virtual bool Flush() { return true; }
    // Where the store lives (a file, a registry key), UTF-8, for messages; empty when in memory.
    virtual std::string GetLocation() const { return {}; }
};

// Reads an integer as a profile stores it: the whole text is one decimal integer with an
// optional '-', within the signed or unsigned 32-bit range (so that 4294967295 and -1 are
// the same value). Anything else, a person's edit such as "abc", "12abc" or "" included,
// gives no value.
std::optional<std::uint32_t> ParseProfileInt(std::string_view text);

// An in-memory profile for tests and tools. It records every read and write in order,
// so that tests can check the order in which settings are touched.
class CMemoryProfile : public IProfile {
public:
    struct Access {
        bool write;
        std::string section;
        std::string entry;
    };

    std::uint32_t GetProfileInt(std::string_view section, std::string_view entry, int def) override;
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value) override;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view def = {}) override;
    bool WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view value) override;

    // Raw stored texts; an integer is stored as its decimal text, as a settings file holds it.
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    std::vector<Access> m_log;
};
