#include "platform/app.h"

#include "platform/paint_p.h"
#include "platform/window.h"

#include "core/text/cp1252.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <clocale>
#include <map>
#include <string>

namespace plat {
namespace {
Application* gApp = nullptr;
int gPaintDepth = 0;
} // namespace

struct Application::Data {
    std::unique_ptr<QApplication> qapp;
    std::map<int, std::function<void()>> handlers;
};

Application::Application(int& argc, char** argv) : d_(std::make_unique<Data>()) {
    if (!QApplication::instance()) {
        d_->qapp = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion")); // the same look on every desktop
        // Disabled controls write their text in the grey-text colour, readable on the grey
        // dialog surface the tools use (the style's own disabled text all but vanishes there).
        QPalette pal = QApplication::palette();
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
        QApplication::setPalette(pal);
    }
    // Numbers are written and read in the C locale whatever the desktop says.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    gApp = this;
}

Application::~Application() {
    if (gApp == this) gApp = nullptr;
}

Application* Application::instance() { return gApp; }

int Application::run() { return QApplication::exec(); }
void Application::quit(int code) { QApplication::exit(code); }
void Application::processEvents() { QApplication::processEvents(); QApplication::sendPostedEvents(nullptr, 0); }

void Application::on(int id, std::function<void()> fn) {
    if (fn) d_->handlers[id] = std::move(fn);
    else d_->handlers.erase(id);
}
bool Application::handles(int id) const { return d_->handlers.count(id) != 0; }

bool Application::onCommand(int id) {
    auto it = d_->handlers.find(id);
    if (it == d_->handlers.end()) return false;
    auto fn = it->second; // the handler may replace the table entry
    fn();
    return true;
}

unsigned registerMessage(std::string_view name) {
    static std::map<std::string, unsigned> ids;
    std::string key(name);
    for (char& c : key) c = ToUpper1252(c);
    auto it = ids.find(key);
    if (it != ids.end()) return it->second;
    unsigned id = 0xC000u + unsigned(ids.size());
    ids[key] = id;
    return id;
}

void postTask(std::function<void()> fn) {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(fn));
}

Window* activeWindow() { return Window::fromWidget(QApplication::activeWindow()); }
Window* focusWindow() { return Window::fromWidget(QApplication::focusWidget()); }

bool insidePaint() { return gPaintDepth > 0; }
PaintScope::PaintScope() { ++gPaintDepth; }
PaintScope::~PaintScope() { --gPaintDepth; }

} // namespace plat
