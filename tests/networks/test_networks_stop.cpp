// A search held from another thread: it stops when asked and tells how far it has come.
#include "networks/NetworkSearch.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Fields not named here keep the defaults of CNetworkQuery.
CNetworkQuery Query(ETargetKind kind, double target, int resistors)
{
    CNetworkQuery q;
    q.m_eKind = kind;
    q.m_dTarget = target;
    q.m_nMaxResistors = resistors;
    return q;
}

}  // namespace

TEST(NetworksStop, AStoppedSearchGivesNoAnswersAndAnEndedOneItsWholeProgress)
{
    const CValueSet e24 = MakeSeriesSet(ESeries::E24);
    for (const CNetworkQuery& q : {Query(ETargetKind::Resistance, 1234.0, 4), Query(ETargetKind::Divider, 0.3, 4),
                                   Query(ETargetKind::NonInverting, 7.5, 3)}) {
        // The vector for the stopped run starts with one answer, so finding it empty later shows
        // that the search cleared it.
        std::vector<CNetworkAnswer> plain, held, stopped{CNetworkAnswer{}};
        ASSERT_EQ(SearchNetworks(e24, q, plain), NET_FOUND);

        // Passing a control must not change the result: the run without one is the reference,
        // compared by shape and value.
        CSearchControl running;
        EXPECT_EQ(SearchNetworks(e24, q, held, &running), NET_FOUND);
        EXPECT_EQ(running.m_nPermille.load(), 1000);
        ASSERT_EQ(held.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(ShapeText(held[i]) + std::to_string(held[i].m_dValue),
                      ShapeText(plain[i]) + std::to_string(plain[i].m_dValue)) << i;

        CSearchControl stop;
        // The flag is up before the search starts, so it has to be noticed on the way. 1000
        // permille is kept for a search that ran to its end.
        stop.m_bStop = true;
        EXPECT_EQ(SearchNetworks(e24, q, stopped, &stop), NET_STOPPED);
        EXPECT_TRUE(stopped.empty());
        EXPECT_LT(stop.m_nPermille.load(), 1000);
    }
}

TEST(NetworksStop, AStopFromAnotherThreadEndsALongSearchMidway)
{
    const CValueSet e192 = MakeSeriesSet(ESeries::E192);
    CSearchControl control;
    std::vector<CNetworkAnswer> answers;
    int outcome = -1;
    std::thread search([&] { outcome = SearchNetworks(e192, Query(ETargetKind::Resistance, 12345.6, 4), answers, &control); });
    // Once the first shapes are behind it, the four-resistor ones are still to come.
    while (control.m_nPermille.load() == 0)
        std::this_thread::yield();
    // The search must still be running here; had it already finished, the outcome would not be
    // NET_STOPPED. Four resistors from E192 make it long enough.
    control.m_bStop = true;
    // The thread writes outcome and answers through references, so they may be read only after the
    // join.
    search.join();
    EXPECT_EQ(outcome, NET_STOPPED);
    EXPECT_TRUE(answers.empty());
    EXPECT_LT(control.m_nPermille.load(), 1000);
}
