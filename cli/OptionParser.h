#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The one grammar of pairo-cli's options, on getopt_long: long options and their
// unambiguous prefixes, "--name=value" or "--name value", short forms where an option has
// one ("-o FILE", "-oFILE"), "--" ending the options, and "-" as an operand.

struct COptionDef {
    const char* m_pszName;  // without the leading "--"
    char m_cShort;          // 0: none
    bool m_bValue;          // takes a value
};

// Called with the option's full name ("--limit", whatever prefix or short form was typed)
// and its value (empty for an option without one); returns the problem of a bad value.
using OptionHandler = std::function<std::optional<std::string>(std::string_view name, std::string_view value)>;
// Called for each operand in order; a lone "-4.7k" or "-.5" is an operand too.
using OperandHandler = std::function<std::optional<std::string>(std::string_view operand)>;

// getopt keeps its state in globals: one parse at a time.
// Returns the first problem: an unknown or ambiguous option, a value missing or given to
// an option without one, or what a handler returned.
std::optional<std::string> ParseOptionList(const std::vector<std::string>& args,
                                           std::span<const COptionDef> options,
                                           const OptionHandler& onOption,
                                           const OperandHandler& onOperand);
