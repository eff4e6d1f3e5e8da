#pragma once
// The set-up the user has made, on the GUI thread: one Setup and one change signal. The canvas's
// parameter slots and its mouse edits write it; the canvas, the analysis pages and a fresh start
// read it. Everything here runs on the GUI thread.

#include <QObject>

#include "run/setup.h"

namespace zv {

class SetupModel : public QObject {
    Q_OBJECT

public:
    explicit SetupModel(QObject* parent = nullptr) : QObject(parent) {}

    const Setup& setup() const { return current; }
    // Replaces the set-up; emits changed() once if it differs.
    void set(const Setup& setup);

    // The segment count, the starting shape hanging straight with one deflection per node.
    void setSegmentCount(int count);
    // One deflection per node, anchor first, in m; throws std::invalid_argument otherwise.
    void setDeflections(const std::vector<float>& deflections);

signals:
    void changed();

private:
    Setup current;
};

}  // namespace zv
