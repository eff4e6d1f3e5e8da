#pragma once
// The driven chain in a fluid that the run and canvas suites start, and its deflections
// integrated directly, the reference a run is compared with bit for bit.

#include <cstddef>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "integrator_factory.h"
#include "numerics/ode.h"
#include "numerics/pendulum_ode.h"

namespace zv::test {

// A deflected chain in a fluid, driven at the anchor.
struct Chain {
    int segments = 3;
    float length = 2.0f;
    float mass = 1.0f;
    float radius = 0.25f;
    float angFrequency = 20.0f;
    float amplitude = 0.05f;
    float viscosity = 0.1f;
    float density = 1.2f;  // apart from every other value, so that no two crossed can pass
    std::vector<float> deflections{0.0f, 0.3f, 0.5f, 0.6f};
};

inline const Chain CHAIN;

// Step 2^-9: 512 points a second, so whole milliseconds of a quarter second fall on points.
constexpr int STEP_EXP = 9;
constexpr float STEP = 1.0f / 512.0f;

// The deflections after `steps` steps of `step` from the chain at rest in its deflected shape,
// integrated directly with the same equations, narrowed to float as a run shows them.
template <typename T>
std::vector<float> integrate(const Chain& chain, bool rk4, double step, int steps) {
    const std::size_t nodes = chain.deflections.size();
    std::vector<T> y(2 * nodes, T(0));
    for (std::size_t i = 0; i < nodes; ++i) {
        y[i] = static_cast<T>(chain.deflections[i]);
    }
    const PendulumODEFun<T> f(static_cast<T>(chain.length), static_cast<T>(chain.mass),
                              static_cast<T>(chain.radius), static_cast<T>(chain.angFrequency),
                              static_cast<T>(chain.amplitude), static_cast<T>(chain.viscosity),
                              static_cast<T>(chain.density));
    const std::unique_ptr<Integrator<T>> integrator =
        makeIntegrator(rk4 ? Method::RK4 : Method::Euler, static_cast<T>(step));
    typename ODE<T>::Point point(T(0), y);
    for (int k = 0; k < steps; ++k) {
        integrator->advance(point, f);
    }
    return std::vector<float>(point.y.begin(), point.y.begin() + static_cast<long>(nodes));
}

inline QByteArray text(const std::vector<float>& values) {
    QStringList items;
    for (float v : values) {
        items << QString::number(static_cast<double>(v), 'g', 9);
    }
    return items.join(", ").toUtf8();
}

}  // namespace zv::test

#define COMPARE_DEFLECTIONS(actual, expected)                                                     \
    QVERIFY2((actual) == (expected), QByteArray("drawn [" + zv::test::text(actual) +              \
                                                "], expected [" + zv::test::text(expected) + "]") \
                                         .constData())
