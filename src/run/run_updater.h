#pragma once
// Runs the run driver's tick on the updater thread, where it lives.

#include <QObject>

namespace zv {

class RunDriver;

class RunUpdater : public QObject {
    Q_OBJECT

public:
    // The driver is borrowed; it outlives the updater thread.
    explicit RunUpdater(RunDriver* driver);

public slots:
    // One tick. An exception from it would end the process on this thread, which has nothing
    // to catch it: it is thrown again on the GUI thread, whose event loop reports it.
    void update();

private:
    RunDriver* driver;  // not owned
};

}  // namespace zv
