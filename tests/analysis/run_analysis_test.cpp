#include "analysis/run_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/energy_balance.h"
#include "analysis/normal_modes.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"
#include "run/chain_parameters.h"

namespace {

constexpr int STEP_EXP = 9;
constexpr int STEPS_PER_TICK = 17;  // 17·2^-9 s ≈ 33 ms, a display tick

// Driven in a fluid with both drags, so that every entry of the balance moves.
zv::RunSetup drivenSetup(int segments) {
    zv::RunSetup s;
    s.chain.segmentCount = segments;
    s.chain.segmentLength = 2;
    s.chain.nodeMass = 1.5;
    s.chain.nodeRadius = 0.25;
    s.chain.angFrequency = 3;
    s.chain.amplitude = 0.1;
    s.chain.viscosity = 0.5;
    s.chain.density = 1.2;
    s.method = zv::Method::RK4;
    s.precision = zv::Precision::Double;
    s.step = std::ldexp(1.0, -STEP_EXP);
    return s;
}

// The states a canvas would show: one per tick of an RK4 run from a deflected chain.
std::vector<zv::ODE<double>::Point> shownStates(const zv::ChainParameters& p, int ticks) {
    const zv::PendulumODEFun<double> f{p.segmentLength, p.nodeMass,  p.nodeRadius, p.angFrequency,
                                       p.amplitude,     p.viscosity, p.density};
    std::vector<double> y(2 * (static_cast<std::size_t>(p.segmentCount) + 1), 0.0);
    for (int i = 1; i <= p.segmentCount; ++i) {
        y[i] = 0.2 * std::sin(1.9 * i + 0.4);
    }
    zv::ODE<double>::Point point(0.0, y);
    zv::RK4Integrator<double> rk4(std::ldexp(1.0, -STEP_EXP));
    std::vector<zv::ODE<double>::Point> states{point};
    for (int k = 1; k < ticks; ++k) {
        for (int j = 0; j < STEPS_PER_TICK; ++j) {
            rk4.advance(point, f);
        }
        states.push_back(point);
    }
    return states;
}

void expectSameEnergies(const zv::EnergyBalance::Energies& got,
                        const zv::EnergyBalance::Energies& want) {
    // The same arithmetic on the same states: equal to the last bit.
    EXPECT_EQ(got.time, want.time);
    EXPECT_EQ(got.kinetic, want.kinetic);
    EXPECT_EQ(got.potential, want.potential);
    EXPECT_EQ(got.total, want.total);
    EXPECT_EQ(got.driverWork, want.driverWork);
    EXPECT_EQ(got.linearDragLoss, want.linearDragLoss);
    EXPECT_EQ(got.quadraticDragLoss, want.quadraticDragLoss);
    EXPECT_EQ(got.balance, want.balance);
}

// The listener's numbers for a short run are those of an EnergyBalance and of the modal
// projection fed the same states directly. The balance counts every state, whether the analysis
// is active or not; the energy per mode waits for activation, which projects the latest state at
// once.
struct FollowCase {
    const char* name;
    int segments;
    int ticks;
    int activatedAtTick;  // 0: active from before the start
};

void PrintTo(const FollowCase& c, std::ostream* os) {
    *os << c.name;
}

class RunAnalysisFollowTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(RunAnalysisFollowTest, EnergiesAreThoseOfTheBalanceAndModesFedDirectly) {
    const FollowCase& c = GetParam();
    const zv::RunSetup setup = drivenSetup(c.segments);
    const auto states = shownStates(setup.chain, c.ticks);
    const zv::NormalModes modes(c.segments, setup.chain.segmentLength);
    const auto modalEnergies = [&](const zv::ODE<double>::Point& p) {
        return modes.project(p.y, setup.chain.anchorVelocity(p.t), setup.chain.nodeMass).energy;
    };
    const auto expectModes = [&](const zv::RunAnalysis::Snapshot& snap,
                                 const zv::ODE<double>::Point& p) {
        const Eigen::VectorXd modal = modalEnergies(p);
        ASSERT_EQ(snap.modeEnergies.size(), static_cast<std::size_t>(c.segments));
        for (int k = 0; k < c.segments; ++k) {
            EXPECT_EQ(snap.modeEnergies[k], modal[k]) << "mode " << k;
        }
    };

    zv::RunAnalysis analysis;
    zv::RunAnalysis::Snapshot snap;
    analysis.setActive(c.activatedAtTick == 0);
    analysis.runStarted(setup);
    zv::EnergyBalance balance(setup.chain);
    std::vector<zv::EnergyBalance::Energies> expected;
    for (int k = 0; k < c.ticks; ++k) {
        if (k == c.activatedAtTick && k > 0) {
            analysis.snapshot(snap);
            EXPECT_TRUE(snap.hasSamples) << "the balance counts while inactive";
            EXPECT_TRUE(snap.modeEnergies.empty()) << "no projection while inactive";
            analysis.setActive(true);
            ASSERT_TRUE(analysis.snapshot(snap));
            expectModes(snap, states[k - 1]);
        }
        analysis.stateShown(states[k].t, states[k].y);
        expected.push_back(balance.addSample(states[k].t, states[k].y));
    }

    ASSERT_TRUE(analysis.snapshot(snap));
    EXPECT_EQ(snap.accounting, 1u);
    ASSERT_TRUE(snap.hasSamples);
    expectSameEnergies(snap.current, expected.back());
    ASSERT_EQ(snap.history.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "sample " << i);
        expectSameEnergies(snap.history[i], expected[i]);
    }
    EXPECT_EQ(snap.history.front().driverWork, 0.0) << "with no initial state, the first state";
    EXPECT_GT(std::abs(snap.current.driverWork), 0.0);
    EXPECT_GT(snap.current.linearDragLoss, 0.0);
    EXPECT_GT(snap.current.quadraticDragLoss, 0.0);
    expectModes(snap, states.back());
    EXPECT_FALSE(analysis.snapshot(snap)) << "nothing new since the last snapshot";
}

INSTANTIATE_TEST_SUITE_P(Runs, RunAnalysisFollowTest,
                         ::testing::Values(FollowCase{"ActiveFromTheStart", 3, 120, 0},
                                           FollowCase{"ActivatedDuringTheRun", 3, 120, 40},
                                           FollowCase{"ManySegments", 128, 30, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Given the run's initial state, the accounting begins at run time 0 with it, so that the
// driver's work and the losses before the first tick count; an analysis activated mid-run shows
// the same energies as one active from the start.
TEST(RunAnalysisTest, AccountingBeginsAtTheInitialStateWhetherActiveOrNot) {
    zv::RunSetup setup = drivenSetup(3);
    const auto states = shownStates(setup.chain, 60);
    setup.initialState = states.front().y;
    zv::RunAnalysis watched;
    zv::RunAnalysis unwatched;
    watched.setActive(true);
    watched.runStarted(setup);
    unwatched.runStarted(setup);
    zv::EnergyBalance balance(setup.chain);
    balance.addSample(0.0, setup.initialState);
    // The first tick shows the chain a tick after the start.
    for (std::size_t k = 1; k < states.size(); ++k) {
        watched.stateShown(states[k].t, states[k].y);
        unwatched.stateShown(states[k].t, states[k].y);
        balance.addSample(states[k].t, states[k].y);
    }
    unwatched.setActive(true);
    zv::RunAnalysis::Snapshot w;
    zv::RunAnalysis::Snapshot u;
    ASSERT_TRUE(watched.snapshot(w));
    ASSERT_TRUE(unwatched.snapshot(u));
    expectSameEnergies(w.current, balance.energies());
    expectSameEnergies(u.current, balance.energies());
    ASSERT_EQ(u.history.size(), states.size());
    EXPECT_EQ(u.history.front().time, 0.0);
    EXPECT_EQ(u.history.front().total, w.history.front().total);
    EXPECT_EQ(u.modeEnergies, w.modeEnergies);
    EXPECT_GT(std::abs(w.current.driverWork), 0.0);
}

// A long run keeps at most HISTORY_LIMIT samples, evenly spaced from the start of the run to
// within one spacing of its latest state.
TEST(RunAnalysisTest, HistoryStaysBoundedAndSpansTheWholeRun) {
    const zv::RunSetup setup = drivenSetup(1);
    const std::vector<double> resting(4, 0.0);
    zv::RunAnalysis analysis;
    analysis.setActive(true);
    analysis.runStarted(setup);
    const int ticks = 5 * static_cast<int>(zv::RunAnalysis::HISTORY_LIMIT) + 3;
    for (int k = 0; k < ticks; ++k) {
        analysis.stateShown(k, resting);
    }
    zv::RunAnalysis::Snapshot snap;
    ASSERT_TRUE(analysis.snapshot(snap));
    ASSERT_LE(snap.history.size(), zv::RunAnalysis::HISTORY_LIMIT);
    ASSERT_GE(snap.history.size(), zv::RunAnalysis::HISTORY_LIMIT / 2);
    const double spacing = snap.history[1].time - snap.history[0].time;
    EXPECT_EQ(snap.history.front().time, 0.0);
    for (std::size_t i = 1; i < snap.history.size(); ++i) {
        ASSERT_EQ(snap.history[i].time - snap.history[i - 1].time, spacing) << "sample " << i;
    }
    EXPECT_LT(ticks - 1 - snap.history.back().time, spacing);
    EXPECT_EQ(snap.current.time, ticks - 1);
}

// A fresh start restarts the accounting; a diverged state is not accounted.
TEST(RunAnalysisTest, FreshStartRestartsAndNonFiniteStatesAreSkipped) {
    zv::RunSetup setup = drivenSetup(2);
    const auto states = shownStates(setup.chain, 10);
    zv::RunAnalysis analysis;
    analysis.setActive(true);
    analysis.runStarted(setup);
    for (const auto& s : states) {
        analysis.stateShown(s.t, s.y);
    }
    std::vector<double> diverged = states.back().y;
    diverged[1] = std::numeric_limits<double>::infinity();
    analysis.stateShown(states.back().t + 1, diverged);
    zv::RunAnalysis::Snapshot snap;
    ASSERT_TRUE(analysis.snapshot(snap));
    EXPECT_EQ(snap.history.size(), states.size());
    EXPECT_EQ(snap.current.time, states.back().t);

    setup.chain.segmentCount = 3;
    analysis.runStarted(setup);
    analysis.stateShown(0.0, std::vector<double>(8, 0.0));
    ASSERT_TRUE(analysis.snapshot(snap));
    EXPECT_EQ(snap.accounting, 2u);
    EXPECT_EQ(snap.history.size(), 1u);
    EXPECT_EQ(snap.modeEnergies.size(), 3u);
    // A state of the previous chain, say from a tick racing the start, is not this run's.
    analysis.stateShown(0.1, states.back().y);
    EXPECT_FALSE(analysis.snapshot(snap));
}

}  // namespace
