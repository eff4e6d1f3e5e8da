#pragma once
// The solution of an initial-value problem as a function of a never-decreasing argument. A
// producer thread integrates one step per point ahead of the caller (up to CAPACITY points);
// eval takes points until it has reached the argument asked for and interpolates linearly
// between the last two it took. evalBefore does the same but waits for the producer only until a
// deadline, answering the state as far as the integration got by then.
//
// Every point taken, in order, goes to the point observer, if one is set: whoever must follow the
// integration step by step, not only at the arguments asked for, reads it there.
//
// Threads: eval runs on the consumer thread, and so does the observer; start, pause, stop and
// the setters on the owner's thread, never at the same time as eval (the owner serialises them);
// spawn() on the producer thread. No lock here: the producer touches only the point spawner, and
// that changes only while no producer thread exists (setters refuse during a run; a fresh start
// resets the spawner before the thread starts).
//
// Ownership: equations and integrators handed over belong to the solution, which deletes each
// when a setter replaces it or the solution goes; a setter that refuses leaves it with the
// caller.
//
// Failure: an exception from the equation or the integrator ends production on the producer
// thread (see Buffer): eval and evalBefore throw it, on the caller's thread, once they need a
// point past the last one made; stop() throws it if no evaluation has.
//
// Exhaustion: each point adds the step to the argument, which therefore stops growing once
// the step is at most half a unit in the last place of it (in single precision at 2^(24-k) for
// the step 2^-k: 256 s at 2^-16). eval takes a point whose argument did not grow as the end of the
// run: it drops it, takes no more points until the next fresh start, returns the last reached state
// for every later argument and reports exhausted(). The producer, no longer consumed, fills the
// queue and sleeps on it.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "numerics/buffer.h"
#include "numerics/ode.h"

namespace zv {

template <typename T>
class ODESolution {
public:
    using Point = typename ODE<T>::Point;

    static constexpr unsigned int CAPACITY = 128;

    class PointSpawner : public Spawner<Point> {
    public:
        // Takes ownership of both objects.
        PointSpawner(const Point& point, ODEFun<T>* f, Integrator<T>* integrator)
            : lastPoint(point), f(f), integrator(integrator) {}

        // Moves the running point one step forward and hands out a copy.
        Point spawn() override {
            integrator->advance(lastPoint, *f);
            return lastPoint;
        }

        // The same copy written into a point handed back by the consumer: the values of the
        // same length fit its array, so nothing is allocated.
        void spawnInto(Point& point) override {
            integrator->advance(lastPoint, *f);
            point.t = lastPoint.t;
            point.y = lastPoint.y;
        }

        ~PointSpawner() override {
            f.reset();
            integrator.reset();
        }

        void setLastPoint(const Point& point) { lastPoint = point; }

        // Handing in the object already held keeps it alive.
        void setF(ODEFun<T>* newF) {
            if (newF != f.get()) {
                f.reset(newF);
            }
        }

        void setIntegrator(Integrator<T>* newIntegrator) {
            if (newIntegrator != integrator.get()) {
                integrator.reset(newIntegrator);
            }
        }

    private:
        Point lastPoint;
        std::unique_ptr<ODEFun<T>> f;
        std::unique_ptr<Integrator<T>> integrator;
    };

    // Takes ownership of f and integrator. With a null equation the solution stays stopped.
    ODESolution(T t0, const std::vector<T>& y0, ODEFun<T>* f, Integrator<T>* integrator)
        : pointSpawner(Point(t0, y0), f, integrator),
          buffer(&pointSpawner, CAPACITY),
          lastArgument(t0),
          previousPoint(T(0), std::vector<T>(1, T(0))),
          currentPoint(T(0), std::vector<T>(1, T(0))),
          initialCondition(t0, y0) {
        if (f != nullptr) {
            start();
        }
    }

    ODESolution(const ODESolution&) = delete;
    ODESolution& operator=(const ODESolution&) = delete;

    void setEquation(ODEFun<T>* f) {
        if (running()) {
            throw std::runtime_error(
                "ODESolution::setEquation(): Cannot modify solution while buffering.");
        }
        pointSpawner.setF(f);
    }

    void setIntegrator(Integrator<T>* integrator) {
        if (running()) {
            throw std::runtime_error(
                "ODESolution::setIntegrator(): Cannot modify solution while buffering.");
        }
        pointSpawner.setIntegrator(integrator);
    }

    // Takes effect at the next fresh start.
    void setInitialCondition(const Point& point) {
        if (running()) {
            throw std::runtime_error(
                "ODESolution::setInitialCondition(): Cannot modify solution while bufering");
        }
        initialCondition = point;
    }

    void setInitialCondition(T t, const std::vector<T>& y) { setInitialCondition(Point(t, y)); }

    // Called with each point that eval and evalBefore take, after the initial condition, on
    // their thread; an empty one calls nothing. Not during a run.
    using PointObserver = std::function<void(const Point&)>;
    void observePoints(PointObserver observer) {
        if (running()) {
            throw std::runtime_error(
                "ODESolution::observePoints(): Cannot modify solution while buffering.");
        }
        pointObserver = std::move(observer);
    }

    // From stopped: a fresh start at the initial condition. From paused: a resume that changes
    // nothing here, so eval goes on where it stopped.
    void start() {
        if (!buffer.running()) {
            lastArgument = initialCondition.t;
            currentPoint = initialCondition;
            exhaustedFlag = false;
            pointSpawner.setLastPoint(initialCondition);
        }
        buffer.startBuffering();
    }

    void pause() { buffer.pause(); }
    void stop() { buffer.stop(); }
    bool running() const { return buffer.running(); }
    bool buffering() const { return buffer.buffering(); }

    // True once the argument has stopped growing in this run (see the top of this file); eval
    // then answers the state at the last point reached. Cleared by a fresh start.
    bool exhausted() const { return exhaustedFlag; }

    // The state at t, never smaller than in the last call since the fresh start. Blocks until
    // the producer has passed t.
    std::vector<T> eval(T t) {
        acceptArgument(t);
        lastArgument = t;
        takePointsUntil(t, Buffer<Point>::NO_DEADLINE);
        return valuesAt(t);
    }

    // A state and its argument.
    struct Reached {
        T t;
        std::vector<T> y;
    };

    // As eval(t), but takes points only until the deadline. If the points taken by then do not
    // reach t, the answer is the last of them, at its own argument, which the next
    // call may then ask for again: the caller learns how far the integration got in time.
    // Interpolates exactly as eval wherever it reaches t.
    Reached evalBefore(T t, std::chrono::steady_clock::time_point deadline) {
        acceptArgument(t);
        takePointsUntil(t, deadline);
        const T reached = t > currentPoint.t ? currentPoint.t : t;
        lastArgument = reached;
        return {reached, valuesAt(reached)};
    }

    std::vector<T> operator()(T t) { return eval(t); }

private:
    void acceptArgument(T t) const {
        if (lastArgument > t) {
            throw std::invalid_argument(
                "ODESolution::eval(): Argument must not be smaller than in the last call and the "
                "initial argument.");
        }
    }

    // Takes points while t lies beyond the interval: afterwards P.t < t <= Q.t, or Q.t < t once
    // exhausted or when no point came before the deadline (P = previousPoint, Q = currentPoint).
    // The points move, and the one that leaves the interval goes back to the producer to be
    // spawned into.
    void takePointsUntil(T t, std::chrono::steady_clock::time_point deadline) {
        const bool bounded = deadline != Buffer<Point>::NO_DEADLINE;
        while (t > currentPoint.t && !exhaustedFlag) {
            // Even points that are ready cost time to take: none once the deadline has passed.
            if (bounded && std::chrono::steady_clock::now() >= deadline) {
                return;
            }
            std::optional<Point> taken =
                bounded ? buffer.nextBefore(deadline) : std::optional<Point>(buffer.next());
            if (!taken) {
                return;
            }
            Point& next = *taken;
            if (!(next.t > currentPoint.t)) {
                exhaustedFlag = true;
                break;
            }
            std::swap(previousPoint, currentPoint);
            std::swap(currentPoint, next);
            buffer.recycle(std::move(next));
            if (pointObserver) {
                pointObserver(currentPoint);
            }
        }
    }

    // Q.y at or beyond Q.t, otherwise the interpolation between P and Q.
    std::vector<T> valuesAt(T t) const {
        if (t >= currentPoint.t) {
            return currentPoint.y;
        }
        const Point& p = previousPoint;
        const Point& q = currentPoint;
        // ((Q.t - t)·P.y + (t - P.t)·Q.y) / (Q.t - P.t)
        return ((q.t - t) * p.y + (t - p.t) * q.y) / (q.t - p.t);
    }

    PointSpawner pointSpawner;  // before buffer: the producer thread ends before it goes
    Buffer<Point> buffer;
    T lastArgument;
    Point previousPoint;
    Point currentPoint;
    Point initialCondition;
    bool exhaustedFlag = false;
    PointObserver pointObserver;
};

}  // namespace zv
