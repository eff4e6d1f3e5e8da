#include "app/help_window.h"

#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/help_text.h"
#include "zv/version.h"

namespace zv {

namespace {

// Room for the tables without a horizontal scroll bar, in logical pixels.
constexpr int WIDTH = 720;
constexpr int HEIGHT = 640;

}  // namespace

void HelpWindow::installKey(QWidget& window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setAutoRepeat(false);
    QObject::connect(key, &QShortcut::activated, &window, [&window] { showFor(window); });
}

HelpWindow& HelpWindow::showFor(QWidget& window) {
    auto* help = window.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (help == nullptr) {
        help = new HelpWindow(&window);
    }
    help->show();
    help->raise();
    help->activateWindow();
    return *help;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    const QString name =
        QString::fromUtf8(PROGRAM_NAME.data(), static_cast<qsizetype>(PROGRAM_NAME.size()));
    setWindowTitle(QStringLiteral("%1 Help").arg(name));
    setAccessibleName(windowTitle());
    // Links within the help scroll to their part; the licence's address opens in the browser.
    text.setOpenExternalLinks(true);
    text.setHtml(HelpText::html());
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&text);
    setLayout(layout);
    resize(WIDTH, HEIGHT);
    // Escape closes the help, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

}  // namespace zv
