// The application (app.h): Qt's start under the program's look and text scale, the message loop,
// registered messages, posted work, the closing depth and Qt's own texts. Uses access/ and text/
// (the accessible interfaces it installs) and the other windows/ files.
#include "platform/windows/app.h"

#include "platform/access/access_p.h"
#include "platform/text/fields_access_p.h"
#include "platform/windows/closing_p.h"
#include "platform/windows/look_p.h"
#include "platform/windows/units.h"
#include "platform/windows/window.h"

#include "core/text/cp1252.h"

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plat {
namespace {
Application* gApp = nullptr;
// The scale a desktop font larger than normal added to Qt's (1: none).
double gTextScale = 1;
// The application font the program gave Qt under that scale: the desktop's at 1 / the scale;
// none at a scale of 1. Like the scale, it is of one start of Qt: set again at each start and
// let go at the end, while Qt still runs.
std::optional<QFont> gFittedFont;
// What each class of the theme's fonts was given under that scale, not to shrink it twice.
std::map<std::string, QFont> gFittedClassFonts;
int gClosingDepth = 0;

void forgetFittedFonts() {
    gTextScale = 1;
    gFittedFont.reset();
    gFittedClassFonts.clear();
}
} // namespace

namespace {

// A font's size in points; one the desktop gives in pixels counts at Qt's logical 96 dpi.
double pointsOf(const QFont& font) {
    if (font.pointSizeF() > 0) return font.pointSizeF();
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : 0;
}

// An environment variable set for the life of the object; then it is as it was.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentValue() {
        if (wasSet_) qputenv(name_, old_);
        else qunsetenv(name_);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

}  // namespace

struct Application::Data {
    std::unique_ptr<QApplication> qapp;
    std::map<int, std::function<void()>> handlers;
    // The arguments of a second start, which Qt keeps for as long as it runs.
    std::vector<QByteArray> argumentCopies;
    std::vector<char*> arguments;
    int argumentCount = 0;

    void startQt(int& argc, char** argv);
};

// Qt runs at the program's scale: the desktop's DPI and QT_SCALE_FACTOR give it through Qt, and a
// desktop font larger than normal adds its scale (units.h). That font is known only once Qt runs,
// while Qt fixes its scale as it starts: so with such a font Qt starts again, once, before any
// window exists, with the scale in QT_SCALE_FACTOR (over any the user gave). The variable is put
// back at once, so programs started from here (the web browser) do not take it.
void Application::Data::startQt(int& argc, char** argv) {
    // Qt takes its own options out of the arguments: a second start gets them as they came.
    for (int i = 0; i < argc; ++i) argumentCopies.emplace_back(argv[i]);
    forgetFittedFonts();
    qapp = std::make_unique<QApplication>(argc, argv);
    const QFont desktop = QGuiApplication::font();
    const double points = pointsOf(desktop);
    const double scale = textScaleFor(points);
    if (scale == 1) return;
    const QString font = desktop.toString();
    qapp.reset();
    bool given = false;
    double userScale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    if (!given || !(userScale > 0)) userScale = 1;
    const EnvironmentValue factor("QT_SCALE_FACTOR", QByteArray::number(userScale * scale));
    for (QByteArray& a : argumentCopies) arguments.push_back(a.data());
    arguments.push_back(nullptr);
    argumentCount = int(argumentCopies.size());
    qapp = std::make_unique<QApplication>(argumentCount, arguments.data());
    // Qt's own texts (the menus, its dialogs) keep the desktop's size, which the scale would
    // otherwise enlarge a second time.
    gTextScale = scale;
    QFont own;
    own.fromString(font);
    own.setPointSizeF(points / scale);
    gFittedFont = own;
    QApplication::setFont(own);
}

Application::Application(int& argc, char** argv) : d_(std::make_unique<Data>()) {
    if (!QApplication::instance()) {
        d_->startQt(argc, argv);
        applyProgramLook();
    }
    installAccessibility();
    installFieldAccessibility();
    // Numbers are written and read in the C locale whatever the desktop says.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    gApp = this;
}

Application::~Application() {
    if (gApp == this) gApp = nullptr;
    if (d_->qapp) forgetFittedFonts();  // the Qt it started ends with it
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

std::string useQtTexts(bool norwegian) {
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    // The desktop's locale as LC_ALL, LC_MESSAGES and LANG give it.
    const QLocale desktop = QLocale::system();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    std::string name;
    if (norwegian) {
        // Qt ships nynorsk but no bokmål: the program brings its own bokmål for the texts it shows.
        if (desktop.language() == QLocale::NorwegianNynorsk && translator->load(QStringLiteral("qtbase_nn"), qtFolder))
            name = "nn";
        else if (translator->load(QStringLiteral(":/vornat/translations/qt_nb.qm"))) name = "nb";
    } else if (desktop.language() != QLocale::English && desktop.language() != QLocale::C &&
               desktop.language() != QLocale::NorwegianBokmal && desktop.language() != QLocale::NorwegianNynorsk &&
               translator->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder)) {
        name = QLocale::languageToCode(desktop.language()).toStdString();
    }
    if (name.empty()) return name;
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    return name;
}
ClosingScope::ClosingScope() { ++gClosingDepth; }
ClosingScope::~ClosingScope() { --gClosingDepth; }
bool insideClosing() { return gClosingDepth > 0; }

namespace {

// The classes a desktop theme may give palettes of their own, which would win over the
// application's palette for those widgets.
const char* const kThemedClasses[] = {
    "QAbstractButton",  "QToolButton",  "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",      "QLabel",    "QGroupBox",    "QMenu",       "QMenuBar",
    "QTextEdit",        "QTextControl", "QLineEdit"};

}  // namespace

// The light palette of the program's style, built here: the style asked for its palette answers
// the desktop theme's under a theme. It sets every colour role, since a role it left unset would
// come from the desktop's theme.
QPalette lightPalette() {
    const QColor surface(239, 239, 239);
    QPalette pal(surface, surface);  // black text, white fields
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(202, 202, 202));
    pal.setColor(QPalette::Mid, QColor(184, 184, 184));
    pal.setColor(QPalette::Dark, QColor(159, 159, 159));
    pal.setColor(QPalette::Shadow, QColor(118, 118, 118));
    // Selected rows and text: white on this blue is 5.4:1, over the 4.5:1 text needs.
    pal.setColor(QPalette::Highlight, QColor(38, 112, 158));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    // Links (the manual's) dark on the white page: a theme's own link colours are made for its
    // own page colour (a high-contrast theme's cyan on white is unreadable).
    pal.setColor(QPalette::Link, QColor(0, 0, 255));
    pal.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    pal.setColor(QPalette::Disabled, QPalette::Base, surface);
    pal.setColor(QPalette::Disabled, QPalette::Dark, QColor(190, 190, 190));
    pal.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    // Disabled controls write their text in the grey-text colour, readable on the grey dialog
    // surface the tools use.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    return pal;
}

namespace {

void applyProgramPalette() {
    // The tools draw dark text on fixed light surfaces (white fields, the grey dialog), so the
    // palette is the same light one whatever the desktop's theme: a dark theme would give
    // near-white text there.
    const QPalette pal = lightPalette();
    QApplication::setPalette(pal);
    for (const char* className : kThemedClasses) QApplication::setPalette(pal, className);
}

// The classes a desktop theme may give fonts of their own (KDE its menu font to the menu bar and
// the menus), which Qt puts back over the application's font whenever the style is set.
const char* const kThemeFontClasses[] = {
    "QMenu",       "QMenuBar",    "QMenuItem",    "QMessageBox",           "QLabel",
    "QTipLabel",   "QTitleBar",   "QStatusBar",   "QMdiSubWindowTitleBar", "QDockWidgetTitle",
    "QPushButton", "QCheckBox",   "QRadioButton", "QToolButton",           "QAbstractItemView",
    "QListView",   "QHeaderView", "QListBox",     "QComboMenuItem",        "QComboLineEdit",
    "QSmallFont",  "QMiniFont"};

// A font at 1 / scale of its size, so that drawn at the scale it has its own size again.
QFont unscaled(QFont font, double scale) {
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() / scale);
    else if (font.pixelSize() > 0) font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() / scale))));
    return font;
}

// Under a larger desktop font the whole program is drawn at its scale: the theme's own fonts for
// single classes keep the desktop's size too, as the application's font does (a menu bar at 18
// pt drawn 1.75 times larger hid its last menus behind its extension button).
void fitThemeFonts() {
    if (gTextScale == 1) return;
    std::map<std::string, QFont>& fitted = gFittedClassFonts;
    for (const char* className : kThemeFontClasses) {
        const QFont font = QApplication::font(className);
        if (font == QApplication::font()) continue;  // the theme gives the class none
        const auto it = fitted.find(className);
        if (it != fitted.end() && it->second == font) continue;
        const QFont own = unscaled(font, gTextScale);
        fitted[className] = own;
        QApplication::setFont(own, className);
    }
}

// A desktop theme sets its font as the application's too (qt6ct does once the program runs, and
// again when its settings change): at the desktop's size, which the scale would enlarge a second
// time. It is set again at 1 / the scale, at once, before any widget is drawn with it.
void fitApplicationFont() {
    if (!gFittedFont || QApplication::font() == *gFittedFont) return;
    *gFittedFont = unscaled(QApplication::font(), gTextScale);
    QApplication::setFont(*gFittedFont);
}

// Fusion highlights a menu bar's item only while its menu is down. Opened from the keyboard (Alt)
// the bar has the focus and a selected item but no menu down yet: it is highlighted too, so
// that the user sees which menu the arrow keys and Enter act on.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken) &&
            qobject_cast<const QMenuBar*>(widget) && widget->hasFocus()) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected = *item;
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A desktop theme changed while the program runs brings its class palettes back; the program's
// palette goes on top again once the change has gone round.
class ThemeWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        // (An application's event filter sees every object's events: the font's change is the
        // application object's.)
        const bool fontChange = e->type() == QEvent::ApplicationFontChange && watched == QCoreApplication::instance();
        if (fontChange) fitApplicationFont();
        if ((e->type() == QEvent::ThemeChange || fontChange) && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                applyProgramPalette();
                fitThemeFonts();
            });
        }
        return false;
    }

private:
    bool pending_ = false;
};

}  // namespace

void applyProgramLook() {
    QApplication::setStyle(new ProgramStyle);  // Fusion, the same look on every desktop
    applyProgramPalette();
    fitThemeFonts();  // setting the style gave the classes the theme's fonts again
    static ThemeWatch* watch = nullptr;
    if (!watch) {
        watch = new ThemeWatch(QApplication::instance());
        QApplication::instance()->installEventFilter(watch);
    }
}

} // namespace plat
