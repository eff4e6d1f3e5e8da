#pragma once
// The two integrators by name, for tests that run one body over both.

#include <memory>

#include "numerics/method.h"
#include "numerics/ode.h"

namespace zv::test {

using zv::Method;

inline const char* nameOf(Method method) {
    return method == Method::Euler ? "Euler" : "RK4";
}

template <typename T>
std::unique_ptr<Integrator<T>> makeIntegrator(Method method, T step) {
    if (method == Method::Euler) {
        return std::make_unique<EulerIntegrator<T>>(step);
    }
    return std::make_unique<RK4Integrator<T>>(step);
}

}  // namespace zv::test
