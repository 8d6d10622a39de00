/*
 * Keeps settings as text in a map keyed by section and entry. Integers become decimal text when
 * written and are parsed when read, so the integer and text calls share one store. Each call is
 * logged before the lookup, so a read that ends in its default is recorded too.
 */
#include "platform/Profile.h"

#include <charconv>

std::optional<std::uint32_t> ParseProfileInt(std::string_view text)
{
    // Wider than 32 bits, so that both ranges fit and the check below can reject what lies outside
    // them.
    long long value = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that doesn't fit: "12abc" succeeds with 12 but leaves
    // `ptr` at 'a', hence the second test.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    if (value < -2147483648LL || value > 4294967295LL)
        return std::nullopt;
    // Wraps modulo 2^32, so -1 becomes 4294967295.
    return static_cast<std::uint32_t>(value);
}

std::uint32_t CMemoryProfile::GetProfileInt(std::string_view section, std::string_view entry, int def)
{
    m_log.push_back({false, std::string(section), std::string(entry)});
    const auto it = m_values.find({std::string(section), std::string(entry)});
    if (it != m_values.end()) {
        if (const auto value = ParseProfileInt(it->second))
            return *value;
    }
    return static_cast<std::uint32_t>(def);
}

bool CMemoryProfile::WriteProfileInt(std::string_view section, std::string_view entry, int value)
{
    m_log.push_back({true, std::string(section), std::string(entry)});
    char text[16];
    const auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
    (void)ec; // 16 bytes hold every int
    // to_chars writes no terminator, so `ptr` marks where the text ends.
    m_values[{std::string(section), std::string(entry)}] = std::string(text, ptr);
    return true;
}

std::string CMemoryProfile::GetProfileString(std::string_view section, std::string_view entry,
                                             std::string_view def)
{
    m_log.push_back({false, std::string(section), std::string(entry)});
    const auto it = m_values.find({std::string(section), std::string(entry)});
    return it != m_values.end() ? it->second : std::string(def);
}

bool CMemoryProfile::WriteProfileString(std::string_view section, std::string_view entry,
                                        std::string_view value)
{
    m_log.push_back({true, std::string(section), std::string(entry)});
    m_values[{std::string(section), std::string(entry)}] = std::string(value);
    return true;
}
