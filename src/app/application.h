#pragma once
// The Qt application with the program's one main window (MainWindow).
//
// Qt does not let exceptions travel through its event loop. notify() therefore catches whatever
// an event handler, slot or timer throws, keeps the first such exception and ends the event loop;
// run() throws it again once the loop has returned, so that it reaches the entry like one thrown
// outside the loop. An exception caught on another thread is posted to the GUI thread and thrown
// again there.
//
// The application speaks the user's language (app/ui_language.h): its translators are installed
// before the window is built, since widgets take their texts when built.

#include <exception>

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "app/main_window.h"

namespace zv {

class Application : public QApplication {
    Q_OBJECT

public:
    // QApplication keeps a reference to argc: it must outlive the application object. The
    // window's run is built with `options` (see RunDriver::Options).
    Application(int& argc, char** argv, RunDriver::Options options = {});
    ~Application() override;

    // Runs the event loop and returns its result; throws the exception that ended it, if any.
    int run();

    // The language the program speaks, as a two-letter code ("en", "de", ...).
    const QString& language() const { return uiLanguage; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void rethrowCaught();

    // First exception caught by notify() on the GUI thread; read and written on that thread
    // only. Declared first: notify() runs while the window and its widgets are being built.
    std::exception_ptr caught;
    // The program's and Qt's translations, loaded and installed by uiLanguage's initialiser,
    // before the window and its widgets are built; they remove themselves when destroyed.
    QTranslator programTranslator;
    QTranslator qtTranslator;
    const QString uiLanguage;
    MainWindow mainWindow;
};

}  // namespace zv
