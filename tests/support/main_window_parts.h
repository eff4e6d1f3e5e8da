#pragma once
// The parts of the program's one main window that window tests drive, found among the
// application's top-level widgets; each null where it is missing. GUI thread only.

#include <QApplication>
#include <QMainWindow>

#include "analysis_view/analysis_dock.h"
#include "app/central_widget.h"
#include "panel/interface.h"
#include "run/run_driver.h"
#include "view/canvas.h"

namespace zv::test {

struct MainWindowParts {
    QMainWindow* main = nullptr;
    zv::Canvas* canvas = nullptr;
    zv::RunDriver* run = nullptr;
    zv::Interface* panel = nullptr;
    zv::AnalysisDock* dock = nullptr;

    static MainWindowParts find() {
        MainWindowParts w;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* m = qobject_cast<QMainWindow*>(top)) {
                w.main = m;
            }
        }
        if (w.main == nullptr) {
            return w;
        }
        w.canvas = w.main->findChild<zv::Canvas*>();
        if (auto* central = w.main->findChild<zv::CentralWidget*>()) {
            w.run = &central->run();
        }
        w.panel = w.main->findChild<zv::Interface*>();
        w.dock = w.main->findChild<zv::AnalysisDock*>();
        return w;
    }
};

}  // namespace zv::test
