#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "results/TargetRules.h"

using namespace dorvak;

namespace {

// A band list of the given radii in rows 1.. (0 for a row with no band).
void setRadii(BasQor& q, const std::vector<int16_t>& radii) {
    const int n = static_cast<int>(radii.size());
    q.NumBnd = static_cast<int16_t>(n);
    createList(q.BndRad, n);
    for (std::size_t i = 0; i < radii.size(); ++i) q.BndRad[i + 1] = radii[i];
}

// 1000 bands with a sum of squared radii of 51,234, with removed rows among them.
std::vector<int16_t> workedExampleRadii() {
    std::vector<int16_t> r;
    for (int i = 0; i < 859; ++i) r.push_back(7);
    for (int i = 0; i < 134; ++i) r.push_back(8);
    for (int i = 0; i < 7; ++i) r.push_back(9);
    for (std::size_t i = 0; i < 50; ++i) r.insert(r.begin() + static_cast<long>(i * 20), int16_t{0});
    return r;
}

class Results : public ::testing::Test {
protected:
    std::unique_ptr<BasQor> owned = std::make_unique<BasQor>();
    BasQor& q = *owned;
};

}  // namespace

TEST_F(Results, WorkedExample) {
    setRadii(q, workedExampleRadii());
    q.ATreat = 1234;
    q.ABndTreat = 70;
    q.NumBndTreat = 9;

    const Figures f = resultFigures(q);

    EXPECT_EQ(f.noBnd, 1000);
    EXPECT_DOUBLE_EQ(f.areaBnd, 1609);
    ASSERT_TRUE(f.meanBnd.has_value());
    EXPECT_DOUBLE_EQ(*f.meanBnd, 1.6);
    EXPECT_DOUBLE_EQ(f.newBandPC, 2.57);
    EXPECT_EQ(f.aTreat, 12);
    EXPECT_EQ(f.areaBndTreat, 18);
    EXPECT_EQ(f.numBndTreat, 9);
    ASSERT_TRUE(f.meanPerc && f.percAT && f.percTreat);
    EXPECT_DOUBLE_EQ(*f.meanPerc, 1.5);
    EXPECT_DOUBLE_EQ(*f.percAT, 1.9);
    EXPECT_DOUBLE_EQ(*f.percTreat, 1);
}

TEST_F(Results, WorkingOutTwiceGivesTheSameFiguresAndKeepsTheUnits) {
    setRadii(q, workedExampleRadii());
    q.ATreat = 1234;
    q.ABndTreat = 70;
    q.NumBndTreat = 9;
    const Figures a = resultFigures(q);
    const Figures b = resultFigures(q);
    EXPECT_EQ(q.ATreat, 1234);
    EXPECT_EQ(q.ABndTreat, 70);
    EXPECT_EQ(a.noBnd, b.noBnd);
    EXPECT_EQ(a.areaBnd, b.areaBnd);
    EXPECT_EQ(a.aTreat, b.aTreat);
    EXPECT_EQ(a.areaBndTreat, b.areaBndTreat);
    EXPECT_EQ(a.meanPerc, b.meanPerc);
    EXPECT_EQ(a.percTreat, b.percTreat);
}

TEST_F(Results, NoSprayLeavesThePercentagesEmpty) {
    setRadii(q, {10, 12});
    q.ATreat = 1250;
    const Figures f = resultFigures(q);
    EXPECT_EQ(f.aTreat, 12);
    EXPECT_EQ(f.areaBndTreat, 0);
    EXPECT_EQ(f.numBndTreat, 0);
    EXPECT_FALSE(f.meanPerc.has_value());
    EXPECT_FALSE(f.percAT.has_value());
    EXPECT_FALSE(f.percTreat.has_value());
}

TEST_F(Results, TotalsRoundHalvesToEven) {
    struct Case {
        int32_t aTreatHa;
        int16_t aBndQuarters;
        int32_t km, ha;
    };
    for (const Case c : {Case{1250, 2, 12, 0}, Case{1350, 6, 14, 2}, Case{1251, 3, 13, 1}, Case{49, 10, 0, 2}}) {
        q.ATreat = c.aTreatHa;
        q.ABndTreat = c.aBndQuarters;
        const Figures f = resultFigures(q);
        EXPECT_EQ(f.aTreat, c.km) << c.aTreatHa;
        EXPECT_EQ(f.areaBndTreat, c.ha) << c.aBndQuarters;
    }
}

TEST_F(Results, FiguresWithNoDivisorStayEmpty) {
    // No band left in the list, and targets of at most 50 ha: nothing to divide by.
    setRadii(q, {0, 0, 0});
    q.ATreat = 50;
    q.ABndTreat = 8;
    q.NumBndTreat = 2;
    const Figures f = resultFigures(q);
    EXPECT_EQ(f.noBnd, 0);
    EXPECT_DOUBLE_EQ(f.areaBnd, 0);
    EXPECT_DOUBLE_EQ(f.newBandPC, 0);
    EXPECT_FALSE(f.meanBnd.has_value());
    EXPECT_EQ(f.aTreat, 0);
    EXPECT_FALSE(f.meanPerc.has_value());
    EXPECT_FALSE(f.percTreat.has_value());
    ASSERT_TRUE(f.percAT.has_value());
    EXPECT_DOUBLE_EQ(*f.percAT, 0);
}

TEST_F(Results, LargeTotalsAreWorkedOutWide) {
    // Past what 16-bit products held: the whole field treated, the largest band tally.
    setRadii(q, {18, 18});
    q.ATreat = 62500;
    q.ABndTreat = 32767;
    q.NumBndTreat = 500;
    const Figures f = resultFigures(q);
    EXPECT_EQ(f.aTreat, 625);
    EXPECT_EQ(f.areaBndTreat, 8192);
    ASSERT_TRUE(f.meanPerc && f.percAT && f.percTreat);
    EXPECT_DOUBLE_EQ(*f.meanPerc, 13.1);
    EXPECT_DOUBLE_EQ(*f.percAT, 100);
    EXPECT_DOUBLE_EQ(*f.percTreat, 40235);  // 8192 * 100 / 20.36 ha: sprays of the copy can pass 100
}

TEST_F(Results, CutsAndWholePartsDropEveryFraction) {
    // Every figure's fraction is one half or more, so a rounding in place of a
    // floor shows; the second run's halves fall on odd whole parts, where
    // rounding halves to even moves up too.
    struct Case {
        const char* name;
        std::vector<int16_t> radii;
        int32_t aTreatHa;
        int16_t aBndQuarters;
        int noBnd;
        double areaBnd, newBandPC, meanBnd;
        int32_t km, ha;
        double meanPerc, percAT, percTreat;
    };
    const Case cases[] = {
        // BndHa = (49 + 289) x 3.142 / 100 = 10.61996: area 10.62, mean % 1.699, mean band 530.998 / 100.
        // 251 ha = 3 sq km, 7 quarters = 2 ha (1.75): mean % target 20 / 3 = 6.67, % area 4.8,
        // % population 200 / 10.61996 = 18.83.
        {"fractions above one half", {7, 0, 17}, 251, 7, 2, 10, 0.01, 5.3, 3, 2, 0.6, 0.4, 18},
        // 250 bands of radius 10: BndHa = 25000 x 3.142 / 100 = 785.5, mean % 125.68, mean band 314.2.
        // 450 ha = 4 sq km (4.5 to even), 27 quarters = 7 ha (6.75): mean % target 70 / 4 = 17.5,
        // % area 6.4, % population 700 / 785.5 = 0.89.
        {"halves on odd whole parts", std::vector<int16_t>(250, 10), 450, 27, 250, 785, 1.25, 3.14, 4, 7, 1.7,
         0.6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRadii(q, c.radii);
        q.ATreat = c.aTreatHa;
        q.ABndTreat = c.aBndQuarters;
        q.NumBndTreat = 2;
        const Figures f = resultFigures(q);
        EXPECT_EQ(f.noBnd, c.noBnd);
        EXPECT_DOUBLE_EQ(f.areaBnd, c.areaBnd);
        EXPECT_DOUBLE_EQ(f.newBandPC, c.newBandPC);
        ASSERT_TRUE(f.meanBnd.has_value());
        EXPECT_DOUBLE_EQ(*f.meanBnd, c.meanBnd);
        EXPECT_EQ(f.aTreat, c.km);
        EXPECT_EQ(f.areaBndTreat, c.ha);
        ASSERT_TRUE(f.meanPerc && f.percAT && f.percTreat);
        EXPECT_DOUBLE_EQ(*f.meanPerc, c.meanPerc);
        EXPECT_DOUBLE_EQ(*f.percAT, c.percAT);
        EXPECT_DOUBLE_EQ(*f.percTreat, c.percTreat);
    }
}
