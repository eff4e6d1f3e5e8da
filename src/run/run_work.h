#pragma once
// What the driver and the fluid did to the chain from a run's start (run time 0) up to a state
// shown, in joules, as the run accounts it along every integrated point (EnergyAccount).

namespace zv {

struct RunWork {
    double driverWork = 0;         // the work the driver did on the chain
    double linearDragLoss = 0;     // the energy the viscous drag took from it
    double quadraticDragLoss = 0;  // the energy the pressure drag took from it
};

}  // namespace zv
