#include "numerics/ode_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "checks.h"
#include "support/integrator_factory.h"

namespace {

using zv::EulerIntegrator;
using zv::Integrator;
using zv::ODEFun;
using zv::ODESolution;
using zv::RK4Integrator;
using zv::test::expectThrowWithMessage;
using zv::test::HANG_BOUND;
using zv::test::returnsInTime;
using zv::test::waitUntil;

// Linear interpolation of y = t takes a handful of roundings in T of values below 1.
template <typename T>
constexpr T INTERPOLATION_TOLERANCE = 8 * std::numeric_limits<T>::epsilon();

const std::string NOT_BUFFERING =
    "Buffer::waitWhileEmpty(): Not buffering. Waiting while the buffer is empty leads to a "
    "deadlock.";

// What the solution does to the objects it owns: how often the integrator advanced (on the
// producer thread) and which objects were destroyed, in order (on the owner's thread).
struct Probe {
    std::atomic<int> advances = 0;
    std::vector<std::string> deaths;

    long deathsOf(const std::string& name) const {
        return std::count(deaths.begin(), deaths.end(), name);
    }
};

// A damped oscillator x'' = -4x - 0.3x', as the system y = (x, x').
template <typename T>
class Oscillator : public ODEFun<T> {
public:
    std::vector<T> operator()(T, const std::vector<T>& y) const override {
        return {y[1], T(-4) * y[0] - T(0.3) * y[1]};
    }
};

// y' = 1 in every entry, so y = t + y0.
template <typename T>
class Slope : public ODEFun<T> {
public:
    std::vector<T> operator()(T, const std::vector<T>& y) const override {
        return std::vector<T>(y.size(), T(1));
    }
};

template <typename T>
class TrackedEquation : public ODEFun<T> {
public:
    TrackedEquation(Probe& probe, std::string name, std::unique_ptr<ODEFun<T>> inner)
        : probe(probe), name(std::move(name)), inner(std::move(inner)) {}
    ~TrackedEquation() override { probe.deaths.push_back(name); }

    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        return (*inner)(t, y);
    }

private:
    Probe& probe;
    std::string name;
    std::unique_ptr<ODEFun<T>> inner;
};

template <typename T>
class TrackedIntegrator : public Integrator<T> {
public:
    TrackedIntegrator(Probe& probe, std::string name, std::unique_ptr<Integrator<T>> inner)
        : probe(probe), name(std::move(name)), inner(std::move(inner)) {}
    ~TrackedIntegrator() override { probe.deaths.push_back(name); }

    void advance(typename zv::ODE<T>::Point& point, const ODEFun<T>& f) override {
        ++probe.advances;
        inner->advance(point, f);
    }

private:
    Probe& probe;
    std::string name;
    std::unique_ptr<Integrator<T>> inner;
};

using zv::test::makeIntegrator;
using zv::test::Method;

template <typename T>
class ODESolutionTest : public ::testing::Test {
protected:
    using Solution = ODESolution<T>;
    using Point = typename zv::ODE<T>::Point;

    static constexpr T STEP = T(1) / 64;

    TrackedEquation<T>* equation(const std::string& name = "equation") {
        return new TrackedEquation<T>(probe, name, std::make_unique<Oscillator<T>>());
    }
    TrackedEquation<T>* slope() {
        return new TrackedEquation<T>(probe, "equation", std::make_unique<Slope<T>>());
    }
    TrackedIntegrator<T>* integrator(const std::string& name = "integrator") {
        return new TrackedIntegrator<T>(probe, name, std::make_unique<EulerIntegrator<T>>(STEP));
    }

    // Every point queued ahead with nobody consuming: the producer must then be asleep.
    bool waitUntilAdvanced(int n) {
        return waitUntil([&] { return probe.advances >= n; });
    }

    const std::vector<T> y0{T(1.25), T(-0.5)};
    Probe probe;
};

using Scalars = ::testing::Types<float, double>;
TYPED_TEST_SUITE(ODESolutionTest, Scalars);

TYPED_TEST(ODESolutionTest, InitialArgumentGivesTheInitialValuesWithoutTakingAPoint) {
    using T = TypeParam;
    typename TestFixture::Solution solution(T(0.5), this->y0, this->equation(), this->integrator());
    solution.pause();  // a point asked for now would throw
    EXPECT_EQ(solution.eval(T(0.5)), this->y0);
    EXPECT_EQ(solution(T(0.5)), this->y0);
    expectThrowWithMessage<std::runtime_error>([&] { solution.eval(T(0.5) + this->STEP); },
                                               NOT_BUFFERING);
}

TYPED_TEST(ODESolutionTest, ExactAtPointsAndLinearBetweenThem) {
    using T = TypeParam;
    typename TestFixture::Solution solution(T(0), {T(0)}, this->slope(), this->integrator());
    EXPECT_EQ(solution.eval(T(1) / 64), std::vector<T>{T(1) / 64});
    const std::vector<T> between = solution.eval(T(0.1));
    ASSERT_EQ(between.size(), 1u);
    EXPECT_NEAR(between[0], T(0.1), INTERPOLATION_TOLERANCE<T>);
    EXPECT_EQ(solution.eval(T(0.125)), std::vector<T>{T(0.125)});
}

// Between two points P and Q of a curved solution the answer is
// ((Q.t − t)·P.y + (t − P.t)·Q.y) / (Q.t − P.t) in T, in that order, bit for bit; another way of
// writing the same line rounds differently.
TYPED_TEST(ODESolutionTest, InterpolatesInTheWrittenOrderBitForBit) {
    using T = TypeParam;
    const T step = TestFixture::STEP;
    typename TestFixture::Solution solution(T(0), this->y0, new Oscillator<T>,
                                            new EulerIntegrator<T>(step));
    const Oscillator<T> f;
    EulerIntegrator<T> direct(step);
    typename TestFixture::Point q(T(0), this->y0);
    for (int k = 1; k <= 64; ++k) {
        const typename TestFixture::Point p = q;
        direct.advance(q, f);
        for (const T w : {T(0.1), T(0.3), T(0.5), T(0.7), T(0.9)}) {
            const T t = p.t + w * step;
            std::vector<T> expected(p.y.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                expected[i] = ((q.t - t) * p.y[i] + (t - p.t) * q.y[i]) / (q.t - p.t);
            }
            ASSERT_EQ(solution.eval(t), expected) << "t = " << t;
        }
    }
}

TYPED_TEST(ODESolutionTest, RunsCapacityAheadAndOneMorePerPointTaken) {
    using T = TypeParam;
    constexpr int capacity = static_cast<int>(TestFixture::Solution::CAPACITY);
    typename TestFixture::Solution solution(T(0), this->y0, this->equation(), this->integrator());
    ASSERT_TRUE(this->waitUntilAdvanced(capacity));
    const std::vector<T> first = solution.eval(10 * this->STEP);
    ASSERT_TRUE(this->waitUntilAdvanced(capacity + 10));
    // The same argument again takes nothing.
    EXPECT_EQ(solution.eval(10 * this->STEP), first);
    returnsInTime([&] { solution.stop(); });
    EXPECT_EQ(this->probe.advances, capacity + 10);
}

TYPED_TEST(ODESolutionTest, SmallerArgumentIsRefusedAndTheRunGoesOn) {
    using T = TypeParam;
    const std::string message =
        "ODESolution::eval(): Argument must not be smaller than in the last call and the initial "
        "argument.";
    typename TestFixture::Solution solution(T(1), this->y0, this->equation(), this->integrator());
    expectThrowWithMessage<std::invalid_argument>([&] { solution.eval(T(0.5)); }, message);
    const std::vector<T> at2 = solution.eval(T(2));
    expectThrowWithMessage<std::invalid_argument>([&] { solution.eval(T(1.5)); }, message);
    EXPECT_EQ(solution.eval(T(2)), at2);
    EXPECT_NO_THROW(solution.eval(T(2.5)));
}

TYPED_TEST(ODESolutionTest, PauseAndResumeGiveTheValuesOfAnUninterruptedRun) {
    using T = TypeParam;
    const std::vector<T> arguments{T(0.3), T(1.7), T(1.7), T(2.01), T(4.5), T(9.25)};
    typename TestFixture::Solution plain(T(0), this->y0, this->equation(), this->integrator());
    typename TestFixture::Solution paused(T(0), this->y0, this->equation(), this->integrator());
    for (T t : arguments) {
        const std::vector<T> expected = plain.eval(t);
        paused.pause();
        EXPECT_TRUE(paused.running());
        EXPECT_FALSE(paused.buffering());
        paused.start();
        EXPECT_EQ(paused.eval(t), expected) << "t = " << t;
    }
}

TYPED_TEST(ODESolutionTest, StopThenStartBeginsAgainAtTheInitialCondition) {
    using T = TypeParam;
    typename TestFixture::Solution solution(T(0.25), this->y0, this->equation(),
                                            this->integrator());
    const std::vector<T> first = solution.eval(T(1.3));
    solution.stop();
    EXPECT_FALSE(solution.running());
    solution.start();
    EXPECT_EQ(solution.eval(T(0.25)), this->y0);
    EXPECT_EQ(solution.eval(T(1.3)), first);
}

TYPED_TEST(ODESolutionTest, SettersAreRefusedWhileRunningAndAcceptedAfterStop) {
    using T = TypeParam;
    const std::string busy = "Cannot modify solution while buffering.";
    typename TestFixture::Solution solution(T(0), this->y0, this->equation(), this->integrator());
    std::unique_ptr<ODEFun<T>> refusedEquation(this->equation("refused"));
    std::unique_ptr<Integrator<T>> refusedIntegrator(this->integrator("refused"));
    const typename TestFixture::Point start(T(3), {T(2), T(0)});

    for (bool pause : {false, true}) {
        if (pause) {
            solution.pause();
        }
        expectThrowWithMessage<std::runtime_error>(
            [&] { solution.setEquation(refusedEquation.get()); },
            "ODESolution::setEquation(): " + busy);
        expectThrowWithMessage<std::runtime_error>(
            [&] { solution.setIntegrator(refusedIntegrator.get()); },
            "ODESolution::setIntegrator(): " + busy);
        const std::string initial =
            "ODESolution::setInitialCondition(): Cannot modify solution while bufering";
        expectThrowWithMessage<std::runtime_error>([&] { solution.setInitialCondition(start); },
                                                   initial);
        expectThrowWithMessage<std::runtime_error>(
            [&] { solution.setInitialCondition(start.t, start.y); }, initial);
    }
    EXPECT_EQ(this->probe.deaths, std::vector<std::string>{});

    solution.stop();
    solution.setEquation(refusedEquation.release());
    solution.setIntegrator(refusedIntegrator.release());
    solution.setInitialCondition(start.t, start.y);
    EXPECT_EQ(this->probe.deaths, (std::vector<std::string>{"equation", "integrator"}));
    solution.start();
    EXPECT_EQ(solution.eval(T(3)), start.y);
}

TYPED_TEST(ODESolutionTest, OwnsWhatItIsGivenAndDeletesWhatIsReplaced) {
    {
        typename TestFixture::Solution solution(0, this->y0, nullptr, this->integrator("i1"));
        auto* f1 = this->equation("f1");
        solution.setEquation(f1);
        solution.setEquation(f1);
        EXPECT_EQ(this->probe.deathsOf("f1"), 0);
        solution.setEquation(this->equation("f2"));
        EXPECT_EQ(this->probe.deaths, std::vector<std::string>{"f1"});
        solution.setIntegrator(this->integrator("i2"));
        EXPECT_EQ(this->probe.deaths, (std::vector<std::string>{"f1", "i1"}));
        solution.start();
        solution.eval(1);
    }
    // The equation goes before the integrator.
    EXPECT_EQ(this->probe.deaths, (std::vector<std::string>{"f1", "i1", "f2", "i2"}));
}

TYPED_TEST(ODESolutionTest, NullEquationLeavesItIdleUntilStarted) {
    using T = TypeParam;
    typename TestFixture::Solution solution(T(0), {T(0)}, nullptr, this->integrator());
    EXPECT_FALSE(solution.running());
    EXPECT_FALSE(solution.buffering());
    solution.setEquation(this->slope());
    solution.start();
    EXPECT_TRUE(solution.running());
    EXPECT_TRUE(solution.buffering());
    EXPECT_EQ(solution.eval(T(0.5)), std::vector<T>{T(0.5)});
}

TYPED_TEST(ODESolutionTest, DestroyingABufferingSolutionEndsItsProducerFirst) {
    using T = TypeParam;
    for (int i = 0; i < 20; ++i) {
        returnsInTime([&] {
            typename TestFixture::Solution solution(T(0), this->y0, this->equation(),
                                                    this->integrator());
            if (i % 2 == 1) {
                solution.eval(T(0.5));
            }
        });
    }
    EXPECT_EQ(this->probe.deathsOf("equation"), 20);
    EXPECT_EQ(this->probe.deathsOf("integrator"), 20);
}

// The threaded path gives bit for bit the states of integrating directly, for every point
// (more of them than the queue holds, so the consumer also waits for the producer).
TYPED_TEST(ODESolutionTest, BufferedStatesEqualDirectIntegrationBitForBit) {
    using T = TypeParam;
    for (Method method : {Method::Euler, Method::RK4}) {
        const T step = T(1) / 256;
        typename TestFixture::Solution solution(T(0), this->y0, new Oscillator<T>,
                                                makeIntegrator(method, step).release());
        const Oscillator<T> f;
        auto direct = makeIntegrator(method, step);
        typename TestFixture::Point point(T(0), this->y0);
        for (int k = 1; k <= 1000; ++k) {
            direct->advance(point, f);
            ASSERT_EQ(solution.eval(point.t), point.y) << "point " << k;
        }
    }
}

// The observer sees every point the evaluations take, once each, in order and bit for bit the
// direct integration's, however far apart the arguments asked for lie (several points per call,
// none, or one); a fresh start begins again after the initial condition.
TYPED_TEST(ODESolutionTest, ObserverSeesEveryPointTakenOnceInOrder) {
    using T = TypeParam;
    const T step = T(1) / 256;
    typename TestFixture::Solution solution(T(0), this->y0, nullptr,
                                            makeIntegrator(Method::RK4, step).release());
    std::vector<typename TestFixture::Point> seen;
    solution.observePoints([&](const typename TestFixture::Point& p) { seen.push_back(p); });
    solution.setEquation(new Oscillator<T>);
    const Oscillator<T> f;
    for (int run = 0; run < 2; ++run) {
        seen.clear();
        solution.start();
        // 17 points, none, a fraction of one, then many at once.
        for (const T t : {T(17) * step, T(17) * step, T(17.5) * step, T(300) * step}) {
            solution.eval(t);
        }
        solution.evalBefore(T(301) * step, std::chrono::steady_clock::now() + HANG_BOUND);
        auto direct = makeIntegrator(Method::RK4, step);
        typename TestFixture::Point point(T(0), this->y0);
        ASSERT_EQ(seen.size(), 301u) << "run " << run;
        for (std::size_t k = 0; k < seen.size(); ++k) {
            direct->advance(point, f);
            ASSERT_EQ(seen[k].t, point.t) << "point " << k + 1;
            ASSERT_EQ(seen[k].y, point.y) << "point " << k + 1;
        }
        solution.stop();
    }
    solution.start();
    EXPECT_THROW(solution.observePoints({}), std::runtime_error) << "not during a run";
    solution.stop();
}

// An equation whose evaluations wait for the test's permits, so that the producer stops where
// the test wants it: one permit is one Euler step.
template <typename T>
class GatedEquation : public ODEFun<T> {
public:
    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        {
            std::unique_lock lock(mutex);
            permitted.wait(lock, [this] { return allowed > 0; });
            --allowed;
        }
        return inner(t, y);
    }

    void allow(int n) {
        {
            std::lock_guard lock(mutex);
            allowed += n;
        }
        permitted.notify_all();
    }

private:
    Oscillator<T> inner;
    mutable std::mutex mutex;
    mutable std::condition_variable permitted;
    mutable int allowed = 0;
};

// A deadline that the producer keeps changes nothing: evalBefore gives eval's values, bit for
// bit, at points and between them. One it misses gives the last point reached, at its own
// argument, from which the run goes on as if it had never waited.
TYPED_TEST(ODESolutionTest, EvalBeforeAnswersAsFarAsTheProducerGotByTheDeadline) {
    using T = TypeParam;
    using Clock = std::chrono::steady_clock;
    const T step = TestFixture::STEP;
    auto* gate = new GatedEquation<T>;  // owned by the solution
    typename TestFixture::Solution gated(T(0), this->y0, gate, new EulerIntegrator<T>(step));
    typename TestFixture::Solution free(T(0), this->y0, new Oscillator<T>,
                                        new EulerIntegrator<T>(step));

    gate->allow(10);
    for (const T t : {T(0), step * T(2.5), step * T(4), step * T(9.75)}) {
        const auto reached =
            returnsInTime([&] { return gated.evalBefore(t, Clock::now() + HANG_BOUND); });
        EXPECT_EQ(reached.t, t);
        EXPECT_EQ(reached.y, free.eval(t));
    }

    // Ten points made; the eleventh waits for a permit.
    const auto behind = returnsInTime(
        [&] { return gated.evalBefore(T(1), Clock::now() + std::chrono::milliseconds(50)); });
    EXPECT_EQ(behind.t, step * T(10));
    EXPECT_EQ(behind.y, free.eval(step * T(10)));
    // The next call may ask for the time reached, but not for less.
    EXPECT_EQ(gated.evalBefore(behind.t, Clock::now()).y, behind.y);
    expectThrowWithMessage<std::invalid_argument>(
        [&] { gated.evalBefore(step * T(9.5), Clock::now()); },
        "ODESolution::eval(): Argument must not be smaller than in the last call and the initial "
        "argument.");

    gate->allow(1000);
    for (const T t : {step * T(10.5), step * T(30), T(0.75)}) {
        const auto reached =
            returnsInTime([&] { return gated.evalBefore(t, Clock::now() + HANG_BOUND); });
        EXPECT_EQ(reached.t, t);
        EXPECT_EQ(reached.y, free.eval(t));
    }
    gate->allow(1000000);  // nothing may keep the producer inside the equation at the join
}

// The oscillator, but evaluation number `failAt` (counted from 0; Euler evaluates once a step)
// throws, as an allocation that fails on the producer thread would.
template <typename T>
class FailingEquation : public ODEFun<T> {
public:
    static inline const std::string FAILURE = "ODEFun::operator()(): Out of memory.";

    FailingEquation(int failAt, std::atomic<int>& calls) : failAt(failAt), calls(calls) {}

    std::vector<T> operator()(T t, const std::vector<T>& y) const override {
        if (calls++ == failAt) {
            throw std::runtime_error(FAILURE);
        }
        return inner(t, y);
    }

private:
    Oscillator<T> inner;
    const int failAt;
    std::atomic<int>& calls;
};

// The points made before the failure answer as usual; the first evaluation that needs a point
// past them throws the equation's exception, bounded or not, and the stop after it throws
// nothing. A fresh start with a sound equation runs again.
TYPED_TEST(ODESolutionTest, AnEquationFailureReachesTheEvaluationThatNeedsItsPoint) {
    using T = TypeParam;
    using Clock = std::chrono::steady_clock;
    const T step = TestFixture::STEP;
    std::atomic<int> calls = 0;
    typename TestFixture::Solution solution(T(0), this->y0, new FailingEquation<T>(10, calls),
                                            new EulerIntegrator<T>(step));
    typename TestFixture::Solution free(T(0), this->y0, new Oscillator<T>,
                                        new EulerIntegrator<T>(step));
    EXPECT_EQ(returnsInTime([&] { return solution.eval(step * T(10)); }), free.eval(step * T(10)));
    returnsInTime([&] {
        expectThrowWithMessage<std::runtime_error>([&] { solution.eval(step * T(10.5)); },
                                                   FailingEquation<T>::FAILURE);
        expectThrowWithMessage<std::runtime_error>(
            [&] { solution.evalBefore(step * T(11), Clock::now() + HANG_BOUND); },
            FailingEquation<T>::FAILURE);
    });
    returnsInTime([&] { solution.stop(); });
    EXPECT_EQ(calls, 11) << "the producer must not go on after a failure";

    solution.setEquation(new Oscillator<T>);
    solution.start();
    EXPECT_EQ(returnsInTime([&] { return solution.eval(T(1)); }), free.eval(T(1)));
}

// No evaluation met the failure: stop() throws it once the producer has ended, and the solution
// is stopped and takes a new equation.
TYPED_TEST(ODESolutionTest, StopThrowsAnEquationFailureThatNoEvaluationMet) {
    using T = TypeParam;
    std::atomic<int> calls = 0;
    typename TestFixture::Solution solution(T(0), this->y0, new FailingEquation<T>(0, calls),
                                            this->integrator());
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }));
    returnsInTime([&] {
        expectThrowWithMessage<std::runtime_error>([&] { solution.stop(); },
                                                   FailingEquation<T>::FAILURE);
    });
    EXPECT_FALSE(solution.running());
    EXPECT_NO_THROW(solution.setEquation(this->slope()));
    solution.start();
    EXPECT_EQ(returnsInTime([&] { return solution.eval(T(0.5)); }),
              (std::vector<T>{this->y0[0] + T(0.5), this->y0[1] + T(0.5)}));
}

// In single precision the argument stops growing at 2^(24-k): at 256 s for the step 2^-16.
class ArgumentLimitTest : public ::testing::TestWithParam<Method> {
protected:
    template <typename T>
    struct Run {
        Probe probe;
        std::unique_ptr<ODESolution<T>> solution;
        typename zv::ODE<T>::Point reached;

        Run(Method method, T t0, T until) : reached(t0, {T(1), T(0)}) {
            const T step = T(1) / 65536;
            solution = std::make_unique<ODESolution<T>>(
                t0, reached.y, new Oscillator<T>,
                new TrackedIntegrator<T>(probe, "integrator", makeIntegrator(method, step)));
            const Oscillator<T> f;
            auto direct = makeIntegrator(method, step);
            while (reached.t < until) {
                const T before = reached.t;
                direct->advance(reached, f);
                if (!(reached.t > before)) {
                    ADD_FAILURE() << "the argument stopped at " << before;
                    break;
                }
            }
        }
    };

    // A multiple of 2^-16, so every sum up to 256 is exact in both precisions.
    static constexpr float T0 = 255.99f;
    static constexpr int STEPS_TO_256 = static_cast<int>((256.0 - double(T0)) * 65536.0);
};

TEST_P(ArgumentLimitTest, SinglePrecisionStopsAtTheLastReachableState) {
    ASSERT_EQ(double(T0) * 65536.0, static_cast<double>(static_cast<long>(double(T0) * 65536.0)));
    Run<float> run(GetParam(), T0, 256.0f);
    ASSERT_EQ(run.reached.t, 256.0f);
    ODESolution<float>& solution = *run.solution;
    EXPECT_FALSE(solution.exhausted());

    EXPECT_EQ(returnsInTime([&] { return solution.eval(257.0f); }), run.reached.y);
    EXPECT_TRUE(solution.exhausted());
    // The points up to 256, the one that did not grow, then a full queue: the producer sleeps.
    const int produced = STEPS_TO_256 + 1 + static_cast<int>(ODESolution<float>::CAPACITY);
    ASSERT_TRUE(waitUntil([&] { return run.probe.advances >= produced; }));
    EXPECT_EQ(returnsInTime([&] { return solution.eval(300.0f); }), run.reached.y);
    EXPECT_TRUE(solution.exhausted());
    expectThrowWithMessage<std::invalid_argument>(
        [&] { solution.eval(299.0f); },
        "ODESolution::eval(): Argument must not be smaller than in the last call and the initial "
        "argument.");

    returnsInTime([&] { solution.stop(); });
    EXPECT_EQ(run.probe.advances, produced);
    EXPECT_FALSE(solution.running());

    // A fresh start forgets the limit.
    solution.start();
    EXPECT_FALSE(solution.exhausted());
    EXPECT_EQ(solution.eval(T0), (std::vector<float>{1.0f, 0.0f}));
}

TEST_P(ArgumentLimitTest, DoublePrecisionGoesOnPast256) {
    Run<double> run(GetParam(), double(T0), 257.0);
    ASSERT_EQ(run.reached.t, 257.0);
    EXPECT_EQ(returnsInTime([&] { return run.solution->eval(257.0); }), run.reached.y);
    EXPECT_FALSE(run.solution->exhausted());
}

INSTANTIATE_TEST_SUITE_P(Methods, ArgumentLimitTest, ::testing::Values(Method::Euler, Method::RK4),
                         [](const ::testing::TestParamInfo<Method>& info) {
                             return info.param == Method::Euler ? "Euler" : "RK4";
                         });

}  // namespace
