#pragma once
// The last run again, at any instant of its record: the recorded rows (t, then x_0 … x_n, as
// RunRecord keeps them, oldest first, one per frame the run showed) and a chosen time within
// them, moved frame by frame or set directly and always clamped to the record's first and last
// time. What it shows at a time is the row shown last by then, as the run drew it at that time.
//
// A plain value on the GUI thread; it owns its copy of the rows, so the run may go on or start
// afresh while it is looked at. Its memory is that of the record it was taken from.

#include <cstddef>
#include <deque>
#include <vector>

namespace zv {

class RunReplay {
public:
    // The rows of a record, oldest first, each t then the deflections. An empty record gives an
    // empty replay.
    explicit RunReplay(std::deque<std::vector<double>> rows);

    bool empty() const { return rows.empty(); }
    // The record's first and last time, s; 0 when empty.
    double firstTime() const;
    double lastTime() const;

    // The time chosen, s: the last one at first.
    double time() const { return at; }
    // Chooses `t`, clamped to the record's times.
    void seek(double t);
    // The frame recorded before or after the one shown, if any: its time exactly, however far
    // apart the run's speed put the frames.
    void frameBack();
    void frameForward();

    // The recorded time and deflections (anchor first) shown at the time chosen: the last row
    // at or before it. Empty when the replay is.
    double shownTime() const;
    std::vector<float> deflections() const;

private:
    // The index of the row shown at the time chosen; the replay is not empty.
    std::size_t shownIndex() const;

    std::deque<std::vector<double>> rows;
    double at = 0.0;
};

}  // namespace zv
