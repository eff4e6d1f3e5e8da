#include "app/help_window.h"

#include <algorithm>

#include <QKeySequence>
#include <QMargins>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/help_text.h"
#include "zv/version.h"

namespace zv {

namespace {

// Room for the tables without a horizontal scroll bar, in logical pixels.
constexpr int WIDTH = 720;
constexpr int HEIGHT = 640;
// Narrower beside the main window rather than over it, down to this width.
constexpr int MIN_WIDTH = 480;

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
    if (help->isHidden()) {
        const QScreen* screen = window.screen();
        const QRect area = screen != nullptr ? screen->availableGeometry()
                                             : QRect(QPoint(0, 0), QSize(WIDTH, HEIGHT));
        // The help's own frame is known only once it is shown: a shown one keeps its margins.
        const QRect outer = help->frameGeometry();
        const QRect inner = help->geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        const QRect placed =
            placeBeside(window.frameGeometry(), QSize(WIDTH, HEIGHT).grownBy(frame), area);
        help->setGeometry(placed.marginsRemoved(frame));
    }
    help->show();
    help->raise();
    help->activateWindow();
    return *help;
}

QRect HelpWindow::placeBeside(const QRect& owner, QSize size, const QRect& area) {
    const int roomRight = area.right() - owner.right();
    const int roomLeft = owner.left() - area.left();
    QSize fits = size.boundedTo(area.size());
    int x = 0;
    if (roomRight >= std::min(fits.width(), MIN_WIDTH)) {
        fits.setWidth(std::min(fits.width(), roomRight));
        x = owner.right() + 1;
    } else if (roomLeft >= std::min(fits.width(), MIN_WIDTH)) {
        fits.setWidth(std::min(fits.width(), roomLeft));
        x = owner.left() - fits.width();
    } else {
        x = roomRight >= roomLeft ? area.right() + 1 - fits.width() : area.left();
    }
    const int y = std::clamp(owner.top(), area.top(), area.bottom() + 1 - fits.height());
    return QRect(QPoint(x, y), fits);
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    const QString name =
        QString::fromUtf8(PROGRAM_NAME.data(), static_cast<qsizetype>(PROGRAM_NAME.size()));
    //: The help window's title; %1 is the program's name.
    setWindowTitle(tr("%1 Help").arg(name));
    setAccessibleName(windowTitle());
    // Links within the help scroll to their part; the licence's address opens in the browser.
    text.setOpenExternalLinks(true);
    text.setHtml(HelpText::html());
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&text);
    setLayout(layout);
    // Escape closes the help, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

}  // namespace zv
