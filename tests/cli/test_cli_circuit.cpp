// pairo-cli's circuit options: every printed answer checked by Ohm's law from its printed
// resistors (output voltage, current, each resistor's watts, the limits kept), and the
// usage errors of options that do not fit the pattern or one another.
#include "cli/PairoCli.h"

#include "text_readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The circuit a run describes, as the test works it out.
struct CRun {
    std::vector<std::string> m_args;
    char m_cKind;             // 'd' divider, 'g' feedback string, 'r' resistance
    // m_dVolts is the input voltage for 'd', the reference voltage for 'g' and the voltage across
    // the network for 'r'. A load or adjust current of 0 means none.
    double m_dTarget, m_dVolts, m_dLoad, m_dIadj;
    // A run without a limit has 0 as its minimum and infinity as its maximum, so the comparisons
    // need no special case.
    double m_dCurrentMin, m_dCurrentMax, m_dPowerMax;
    double m_dFixedRi;        // 0 for none
};

double Par(double a, double b) { return a * b / (a + b); }

// One leg of the shape text ("R1", "R2+R3", "R1‖R2") over the printed resistors from
// `first`; adds each resistor's watts at the leg's current to `watts`.
struct CLeg {
    // Holds one or two resistors; Ohms and AddWatts do not handle longer legs. With one resistor
    // m_bParallel has no effect on the resistance.
    std::vector<double> m_r;
    bool m_bParallel = false;
    double Ohms() const { return m_r.size() == 1 ? m_r[0] : m_bParallel ? Par(m_r[0], m_r[1]) : m_r[0] + m_r[1]; }
    void AddWatts(double current, std::vector<double>& watts) const
    {
        // Parallel resistors share the leg's voltage and series resistors its current, hence the
        // two power formulas. With 1 mA through 1k‖1k the leg has 500 ohms and 0.5 V, which gives
        // 0.25 mW in each resistor.
        const double volts = current * Ohms();
        for (const double r : m_r)
            watts.push_back(m_bParallel ? volts * volts / r : current * current * r);
    }
};

// Takes this leg's resistors from `r` and moves `next` past them, so a second call with the same
// `next` goes on with the other leg. The shape text must therefore be read from left to right.
CLeg LegOf(const std::string& text, const std::vector<double>& r, std::size_t& next)
{
    CLeg leg;
    leg.m_bParallel = text.find("‖") != std::string::npos;
    // find_first_of compares single bytes, and \xE2 is the first byte of "‖" in UTF-8. Either sign
    // means two resistors: "Ri=R1‖R2" gives 2 and "Ro=R3" gives 1.
    const std::size_t count = text.find_first_of("+\xE2") != std::string::npos ? 2 : 1;
    for (std::size_t k = 0; k < count; ++k)
        leg.m_r.push_back(r.at(next++));
    return leg;
}

// Pairs each command line with the same quantities as plain numbers, for example "100u:1m" with
// 100e-6 and 1e-3. An option changed in one place has to be changed in the other.
std::vector<CRun> Runs()
{
    const double inf = HUGE_VAL;
    return {
        {{"--series", "E96", "--pattern", "divider", "--vin", "12", "--current", "100u:1m", "--power-max", "0.01",
          "--resistors", "4", "--best", "30", "3.3"}, 'd', 3.3, 12.0, 0.0, 0.0, 100e-6, 1e-3, 0.01, 0.0},
        {{"--series", "E24", "--pattern", "divider", "--vin", "5", "--load", "47k", "--resistors", "3",
          "--power-max", "1mW", "--limit", "2", "1.8"}, 'd', 1.8, 5.0, 47000.0, 0.0, 0.0, inf, 1e-3, 0.0},
        {{"--series", "E96", "--pattern", "divider", "--vin", "12", "--fix", "Ri=10k", "--best", "5", "3.3"},
         'd', 3.3, 12.0, 0.0, 0.0, 0.0, inf, inf, 10000.0},
        {{"--series", "E24", "--pattern", "noninverting", "--vref", "1.25", "--iadj", "50uA", "--current", "2m:10m",
          "--resistors", "3", "--limit", "2", "5"}, 'g', 5.0, 1.25, 0.0, 50e-6, 2e-3, 10e-3, inf, 0.0},
        {{"--series", "E24", "--pattern", "series", "--voltage", "10", "--power-max", "0.02", "3.3k"},
         'r', 3300.0, 10.0, 0.0, 0.0, 0.0, inf, 0.02, 0.0},
    };
}

TEST(CliCircuit, EveryAnswerAsOhmsLawGivesItFromItsPrintedResistors)
{
    for (const CRun& run : Runs()) {
        std::vector<std::string> args = run.m_args;
        args.insert(args.begin(), {"--format", "csv"});
        const CliResult r = RunPairoCli(args);
        ASSERT_EQ(r.exitCode, 0) << run.m_args.back() << r.err;
        const auto rows = textread::ReadCsv(r.out);
        ASSERT_TRUE(rows && rows->size() > 1) << r.out;
        const std::vector<std::string>& head = (*rows)[0];
        // An unknown name gives head.size(), which row.at() in `number` then turns into an
        // exception instead of a read past the end.
        auto column = [&head](const char* name) {
            return static_cast<std::size_t>(std::find(head.begin(), head.end(), name) - head.begin());
        };
        const bool bVolts = run.m_cKind != 'r';
        // The ten columns of a search without a voltage are followed by current and max_power,
        // which makes 12. A run with an output voltage also has vout, vout_min and vout_max, which
        // makes 15.
        ASSERT_EQ(head.size(), bVolts ? 15u : 12u) << r.out;
        for (std::size_t i = 1; i < rows->size(); ++i) {
            const std::vector<std::string>& row = (*rows)[i];
            SCOPED_TRACE(row[0]);
            std::vector<double> rs;
            // R1 to R4 stand in columns 1 to 4, and an unused one is empty. Skipping the empty
            // cells keeps `rs` in the order in which the shape text names the resistors.
            for (int k = 1; k <= 4; ++k)
                if (!row[k].empty())
                    rs.push_back(*textread::ReadDouble(row[k]));
            auto number = [&row, &column](const char* name) { return *textread::ReadDouble(row.at(column(name))); };
            double vout = 0.0, current = 0.0;
            std::vector<double> watts;
            // The whole network is one leg here, and its value is a resistance, so `vout` carries
            // ohms for the shared checks below. 10 V across 3.3k is about 30 mW in total, above
            // the 20 mW limit for one resistor, so the power has to be split.
            if (run.m_cKind == 'r') {
                std::size_t next = 0;
                const CLeg whole = LegOf(row[0], rs, next);
                current = run.m_dVolts / whole.Ohms();
                whole.AddWatts(current, watts);
                vout = whole.Ohms();
            } else {
                const std::size_t comma = row[0].find(", ");
                std::size_t next = 0;
                const CLeg ri = LegOf(row[0].substr(0, comma), rs, next);
                // The rest still begins with ", ", which does no harm because LegOf looks only for
                // the joining signs.
                const CLeg other = LegOf(row[0].substr(comma), rs, next);
                if (run.m_cKind == 'd') {
                    // The load lies parallel to the lower leg and lowers its effective resistance.
                    // `current` is what flows through Ri, before it divides between the leg and
                    // the load.
                    const double ro = run.m_dLoad > 0.0 ? Par(other.Ohms(), run.m_dLoad) : other.Ohms();
                    current = run.m_dVolts / (ri.Ohms() + ro);
                    vout = current * ro;
                    ri.AddWatts(current, watts);
                    // The lower leg carries only its own share, its voltage over its own ohms.
                    // Using `current` would add the load's share to its watts.
                    other.AddWatts(vout / other.Ohms(), watts);
                } else {
                    // The reference voltage across Ri sets the current, and the other leg carries
                    // the adjust current as well. With 1.25 V, Ri = 250, 750 ohms above it and 50
                    // uA, the current is 5 mA and the output 1.25 + 5.05 mA * 750 = 5.0375 V.
                    current = run.m_dVolts / ri.Ohms();
                    vout = run.m_dVolts + (current + run.m_dIadj) * other.Ohms();
                    ri.AddWatts(current, watts);
                    other.AddWatts(current + run.m_dIadj, watts);
                }
                // The tolerance is relative, since the same formula worked out in another order
                // may differ in the last bits.
                EXPECT_NEAR(number("vout"), vout, 1e-12 * vout);
                EXPECT_EQ(number("vout_min"), number("min"));
                EXPECT_EQ(number("vout_max"), number("max"));
                if (run.m_dFixedRi > 0.0) {
                    EXPECT_EQ(row[0].substr(0, comma), "Ri=R1");
                    EXPECT_EQ(rs[0], run.m_dFixedRi);
                }
            }
            // The power limit holds for a single resistor, so the largest value counts and not the
            // sum.
            const double most = *std::max_element(watts.begin(), watts.end());
            EXPECT_NEAR(number("value"), vout, 1e-12 * vout);
            EXPECT_NEAR(number("current"), current, 1e-12 * current);
            EXPECT_NEAR(number("max_power"), most, 1e-12 * most);
            // Two percent is the --limit of the runs that give one; the others are held to it as
            // well. The 1e-9 allows for rounding in this calculation.
            EXPECT_LE(std::fabs(vout - run.m_dTarget) / run.m_dTarget * 100.0, 2.0 + 1e-9);
            EXPECT_TRUE(current >= run.m_dCurrentMin && current <= run.m_dCurrentMax) << current;
            EXPECT_LE(most, run.m_dPowerMax);
        }
    }
}

TEST(CliCircuit, JsonCarriesTheInputsAndTheCsvsNumbers)
{
    const std::vector<std::string> args{"--series", "E96", "--pattern", "divider", "--vin", "12", "--load", "100k",
                                        "--current", "100u:", "--power-max", "50m", "--resistors", "4", "3.3"};
    std::vector<std::string> csvArgs = args, jsonArgs = args;
    csvArgs.insert(csvArgs.begin(), {"-f", "csv"});
    jsonArgs.insert(jsonArgs.begin(), {"-f", "json"});
    const auto rows = textread::ReadCsv(RunPairoCli(csvArgs).out);
    const auto doc = textread::ReadJson(RunPairoCli(jsonArgs).out);
    ASSERT_TRUE(rows && doc);
    EXPECT_EQ(doc->Find("vin")->number, 12.0);
    EXPECT_EQ(doc->Find("load")->number, 100000.0);
    EXPECT_EQ(doc->Find("current_min")->number, 0.0001);
    EXPECT_EQ(doc->Find("current_max"), nullptr);   // no upper end given
    EXPECT_EQ(doc->Find("power_max")->number, 0.05);
    const auto& answers = doc->Find("answers")->items;
    // The sizes are checked before the loop, which reads row i + 1 of the csv for answer i because
    // row 0 is the head.
    ASSERT_EQ(answers.size() + 1, rows->size());
    ASSERT_FALSE(answers.empty());
    // The order has to be that of the csv columns from 10 on, because the loop pairs the two by
    // position. It compares the texts, so both formats must print the same digits and not merely
    // equal numbers.
    const char* fields[] = {"vout", "vout_min", "vout_max", "current", "max_power"};
    for (std::size_t i = 0; i < answers.size(); ++i)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(answers[i].Find(fields[k])->text, (*rows)[i + 1][10 + k]) << fields[k];
}

TEST(CliCircuit, ResistanceNetworksHoldEveryFixedValue)
{
    const CliResult r = RunPairoCli({"--format", "csv", "--series", "E24", "--resistors", "3", "--fix", "1k",
                                     "--fix", "1k", "--best", "20", "2.7k"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto rows = textread::ReadCsv(r.out);
    ASSERT_TRUE(rows && rows->size() > 1);
    // Counts the cells R1 to R4, past the shape in column 0. Giving 1k twice asks for two such
    // resistors, so a repeated --fix must not be merged into one.
    for (std::size_t i = 1; i < rows->size(); ++i)
        EXPECT_EQ(std::count((*rows)[i].begin() + 1, (*rows)[i].begin() + 5, "1000"), 2) << (*rows)[i][0];
}

// 3.3 V from 12 V is the ratio 27.5%, so the two runs ask for the same division and differ in
// whether a voltage is known.
TEST(CliCircuit, TextShowsCurrentAndPowerOnlyWithAVoltage)
{
    const std::vector<std::string> base{"--series", "E96", "--pattern", "divider", "--best", "3"};
    std::vector<std::string> volts = base;
    volts.insert(volts.end(), {"--vin", "12", "3.3"});
    std::vector<std::string> ratio = base;
    ratio.push_back("27.5%");
    const CliResult withVolts = RunPairoCli(volts), without = RunPairoCli(ratio);
    ASSERT_EQ(withVolts.exitCode, 0) << withVolts.err;
    ASSERT_EQ(without.exitCode, 0) << without.err;
    const std::string head = withVolts.out.substr(0, withVolts.out.find('\n'));
    EXPECT_NE(head.find("current"), std::string::npos) << head;
    EXPECT_NE(head.find("power"), std::string::npos) << head;
    // This looks through the whole output, not just the head, so a row may not mention a current
    // either.
    EXPECT_EQ(without.out.find("current"), std::string::npos);
    EXPECT_NE(withVolts.out.find("uA"), std::string::npos) << withVolts.out;
}

TEST(CliCircuit, OptionsThatDoNotFitAreUsageErrors)
{
    // m_strProblem is a part of the message, not all of it. The rows cover options foreign to the
    // pattern, options that lack a voltage or exclude each other, and values that cannot be read
    // or are out of range.
    const struct {
        std::vector<std::string> m_args;
        const char* m_strProblem;
    } cases[] = {
        {{"--pattern", "noninverting", "--vin", "12", "5"}, "--vin: only with --pattern divider"},
        {{"--pattern", "series", "--load", "10k", "5k"}, "--load: only with --pattern divider"},
        {{"--pattern", "noninverting", "--iadj", "50u", "5"}, "--iadj: only with --vref"},
        {{"--pattern", "noninverting", "--vref-tolerance", "1", "5"}, "--vref-tolerance: only with --vref"},
        {{"--pattern", "divider", "--voltage", "5", "50%"}, "--voltage: only with --pattern series or parallel"},
        {{"--pattern", "divider", "--current", "1m:", "50%"}, "--current: needs a voltage"},
        {{"--pattern", "divider", "--power-max", "0.1", "50%"}, "--power-max: needs a voltage"},
        {{"--pattern", "divider", "--vin", "5", "--current", "1m:100u", "2"}, "its minimum above its maximum"},
        {{"--pattern", "divider", "--vin", "5", "--current", "1m", "2"}, "--current: not MIN:MAX: 1m"},
        {{"--pattern", "divider", "--vin", "5", "--power-max", "0", "2"}, "--power-max: not a positive power: 0"},
        {{"--pattern", "divider", "--vin", "5V", "--fix", "Rf=1k", "2"}, "--fix: not Ri=R or Ro=R: Rf=1k"},
        {{"--pattern", "divider", "--fix", "Ri=1k", "--fix", "Ro=1k", "50%"}, "--fix: one leg only"},
        {{"--pattern", "series", "--fix", "1k", "--fix", "1k", "--fix", "1k", "5k"}, "--fix: more parts than --resistors"},
        {{"--pattern", "series", "--voltage", "5", "--current-through", "1m", "5k"}, "--voltage: not with --current-through"},
        {{"--pattern", "divider", "--vin", "-5", "2"}, "--vin: not a positive voltage: -5"},
        {{"--pattern", "noninverting", "--vref", "1.25", "--vref-tolerance", "100", "5"},
         "--vref-tolerance: not a percentage from 0 below 100: 100"},
        {{"--pattern", "noninverting", "--vref", "1.25", "--iadj", "-1u", "5"}, "--iadj: not a current of 0 or more: -1u"},
        {{"--pattern", "divider", "--vin", "12", "--current", "1x:", "3"}, "--current: not a range of currents: 1x:"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunPairoCli(c.m_args);
        EXPECT_EQ(r.exitCode, 2) << c.m_strProblem;
        EXPECT_NE(r.err.find(c.m_strProblem), std::string::npos) << r.err;
    }
}

TEST(CliCircuit, TargetAboveVinIsTheRatioAboveOneOutcome)
{
    const CliResult above = RunPairoCli({"--series", "E96", "--pattern", "divider", "--vin", "3.3", "5"});
    const CliResult ratio = RunPairoCli({"--series", "E96", "--pattern", "divider", "5"});
    EXPECT_EQ(above.exitCode, 1);
    EXPECT_FALSE(above.err.empty());
    // 5 V from 3.3 V is a ratio of about 1.52, and the second run asks for a ratio of 5, so both
    // lie above one. Only the first lines are compared; what follows may differ.
    EXPECT_EQ(above.err.substr(0, above.err.find('\n')), ratio.err.substr(0, ratio.err.find('\n')));
}

}  // namespace
