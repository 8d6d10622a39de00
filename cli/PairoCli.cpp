/*
 * Leads one run from its arguments to the command that answers them, and collects text and exit
 * status in a CliResult. The bom command is split off before the options are parsed; after that
 * come usage errors, notes, help or version, and last the search itself.
 */
#include "cli/PairoCli.h"

#include "cli/BaseRun.h"
#include "cli/BatchRun.h"
#include "cli/BomCli.h"
#include "cli/CliOptions.h"
#include "cli/ExtendedRun.h"
#include "cli/OptionValues.h"
#include "resources/Resources.h"
#include "valuetext/ValueText.h"


std::string CliVersionText(std::string_view program)
{
    const unsigned short* v = GetVersionResource().fileVersion;
    return FormatText("%s %d.%d.%d.%d\n", {program, int(v[0]), int(v[1]), int(v[2]), int(v[3])});
}

std::string InputPath(const std::string& operand)
{
    return operand == "-" ? "/dev/stdin" : operand;
}

std::string InputName(const std::string& operand)
{
    // InputPath may already have replaced "-", so both spellings have to map to the same name.
    return operand == "-" || operand == "/dev/stdin" ? "standard input" : operand;
}

std::string CliFileErrorText(CFileError error)
{
    // The error came by value, so the caller's copy keeps its path.
    error.m_strFile = InputName(error.m_strFile);
    return FileErrorText(error);
}

CliResult RunPairoCli(const std::vector<std::string>& args, const CliStreams& streams)
{
    // Only the first word selects bom, and that word is dropped before the rest is passed on.
    if (!args.empty() && args[0] == "bom")
        return RunBomCli(std::vector<std::string>(args.begin() + 1, args.end()));
    CliResult result;
    CliOptions o;
    if (const auto problem = ParseCliOptions(args, o)) {
        result.exitCode = CLI_EXIT_USAGE;
        result.err = UsageErrorText("pairo-cli: ", "pairo-cli", *problem);
        return result;
    }
    for (const std::string& note : o.notes)
        result.err += note + "\n";
    // Help wins when both are given, and the exit status stays CLI_EXIT_ANSWERS.
    if (o.help || o.version) {
        result.out = o.help ? kPairoCliUsage : CliVersionText("pairo-cli");
        return result;
    }
    if (o.output && *o.output == "-")
        o.output.reset();  // standard output, as without the option
    // Batch is tested first, so a run that also selects the extended search goes to RunBatch.
    if (o.batch)
        RunBatch(o, streams, result);
    else if (o.ext.selected)
        RunExtended(o, result);
    else
        RunBase(o, result);
    return result;
}
