// Quadrivelmontaxier: a calculator for whole numbers of base 2 to 10 that counts with digit
// strings. The one window is the program; closing it ends the run.
//
// The command line is read before any display is opened, so that --help, --version and a wrong
// option answer on a terminal without one, and a missing display gets one clear line instead of
// Qt's abort.
#include "QuadrivelmontaxierUnit.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int exitWrongCommandLine = 1;
constexpr int exitNoDisplay = 2;

const char* const programName = "quadrivelmontaxier";

void printTo(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void complain(const QString& text) {
    printTo(stderr, QString::fromLatin1(programName) + QStringLiteral(": ") + text + u'\n');
}

// The program's own options, in the order the help lists them.
const QList<QCommandLineOption>& ownOptions() {
    static const QList<QCommandLineOption> options = {
        {{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
         QStringLiteral("Zeigt diese Hilfe und beendet das Programm.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QStringLiteral("Zeigt die Version und beendet das Programm.")},
    };
    return options;
}

// The options that Qt takes out of the command line itself when the application object is made
// (QGuiApplication, QApplication and the X11 platform). Known here so that they are not refused
// as unknown; Qt acts on them later.
void addQtOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {"platform",        "platformpluginpath",
                                     "platformtheme",   "plugin",
                                     "qwindowgeometry", "geometry",
                                     "qwindowtitle",    "title",
                                     "qwindowicon",     "icon",
                                     "display",         "name",
                                     "visual",          "session",
                                     "style",           "stylesheet",
                                     "qmljsdebugger"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb",
                                 "dograb",  "sync",        "testability"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("Wert"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString asTyped(const QString& optionName) {
    return (optionName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + optionName;
}

QString helpText() {
    QString text = QStringLiteral("Aufruf: %1 [Optionen]\n"
                                  "Rechner für ganze, nicht negative Zahlen zur Basis 2 bis 10.\n"
                                  "Ohne Optionen öffnet er sein Fenster.\n\n"
                                  "Optionen:\n")
                       .arg(QString::fromLatin1(programName));
    for (const QCommandLineOption& option : ownOptions()) {
        QStringList names;
        for (const QString& name : option.names()) {
            names << asTyped(name);
        }
        text += QStringLiteral("  %1  %2\n")
                    .arg(names.join(QStringLiteral(", ")), -20)
                    .arg(option.description());
    }
    text +=
        QStringLiteral("\nDazu versteht er die Optionen von Qt, etwa -platform NAME, -style NAME,\n"
                       "-display ANZEIGE oder -reverse; mehr in quadrivelmontaxier(1).\n");
    return text;
}

// QCommandLineParser words its errors in English; the three it knows, in German.
QString commandLineError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        return QStringLiteral("Unbekannte Option »%1«. Hilfe gibt --help.")
            .arg(asTyped(unknown.first()));
    }
    const QString error = parser.errorText();
    const QString option = error.section(u'\'', 1, 1);
    if (error.startsWith(QStringLiteral("Missing value"))) {
        return QStringLiteral("Der Option »%1« fehlt ihr Wert.").arg(option);
    }
    if (error.startsWith(QStringLiteral("Unexpected value"))) {
        return QStringLiteral("Die Option »%1« nimmt keinen Wert.").arg(option);
    }
    return QStringLiteral("Fehler in der Befehlszeile: ") + error;
}

// The platforms Qt would try, in its order: -platform, else QT_QPA_PLATFORM, else the desktop
// session's kind with X11 behind it. Each entry may carry arguments after a colon.
QStringList platformCandidates(const QCommandLineParser& parser) {
    QString chosen = parser.value(QStringLiteral("platform"));
    if (chosen.isEmpty()) {
        chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (chosen.isEmpty()) {
        const QString session = qEnvironmentVariable("XDG_SESSION_TYPE");
        const QString desktops = (qEnvironmentVariable("XDG_CURRENT_DESKTOP") +
                                  qEnvironmentVariable("XDG_SESSION_DESKTOP"))
                                     .toLower();
        chosen = session == QStringLiteral("wayland") && !desktops.contains(QStringLiteral("gnome"))
                     ? QStringLiteral("wayland;xcb")
                     : QStringLiteral("xcb");
    }
    return chosen.split(u';', Qt::SkipEmptyParts);
}

// Why the platform cannot open a window here, or an empty string when it may. Only the two
// desktop platforms are judged; offscreen and the others are left to Qt.
QString whyUnusable(const QString& candidate, const QCommandLineParser& parser) {
    const QString name = candidate.section(u':', 0, 0);
    if (name == QStringLiteral("xcb")) {
        const bool hasDisplay = !qEnvironmentVariable("DISPLAY").isEmpty() ||
                                !parser.value(QStringLiteral("display")).isEmpty();
        return hasDisplay ? QString() : QStringLiteral("für X11 ist DISPLAY leer");
    }
    if (name.startsWith(QStringLiteral("wayland"))) {
        if (!qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty() ||
            !qEnvironmentVariable("WAYLAND_SOCKET").isEmpty()) {
            return QString();
        }
        // Without WAYLAND_DISPLAY the Wayland client library tries wayland-0.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const bool defaultSocket =
            !runtime.isEmpty() &&
            QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
        return defaultSocket ? QString() : QStringLiteral("für Wayland ist WAYLAND_DISPLAY leer");
    }
    return QString();
}

// While the application object connects to the display, Qt's warnings are held back: if it
// fails, the first of them is the reason in our one line; if it succeeds, they all go out as
// usual.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage>* heldMessages = nullptr;

void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt reports a platform that fails with "Could not load/find the Qt platform plugin";
        // the plugin's own warning just before that names the cause, such as the display that
        // does not answer. Qt's last words only list the plugins.
        QString reason = text.section(u'\n', 0, 0);
        for (qsizetype i = 0; i < heldMessages->size(); ++i) {
            if (heldMessages->at(i).category == "qt.qpa.plugin") {
                reason = heldMessages->at(i > 0 ? i - 1 : i).text;
                break;
            }
        }
        complain(QStringLiteral("Die grafische Anzeige lässt sich nicht öffnen: ") + reason);
        std::fflush(stderr);
        std::_Exit(exitNoDisplay);
    }
    heldMessages->append({type, QByteArray(context.category ? context.category : ""), text});
}

void releaseStartupMessages() {
    qInstallMessageHandler(nullptr);
    for (const HeldMessage& message : *heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages->clear();
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // Qt's own options come with one dash: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(ownOptions());
    addQtOptions(parser);
    if (!parser.parse(arguments)) {
        complain(commandLineError(parser));
        return exitWrongCommandLine;
    }
    if (!parser.positionalArguments().isEmpty()) {
        complain(QStringLiteral("Unerwartetes Argument »%1«: das Programm liest keine Dateien. "
                                "Hilfe gibt --help.")
                     .arg(parser.positionalArguments().first()));
        return exitWrongCommandLine;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printTo(stdout, helpText());
        return EXIT_SUCCESS;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printTo(stdout, QStringLiteral("%1 %2\n").arg(QString::fromLatin1(programName),
                                                      QStringLiteral(QUADRIVELMONTAXIER_VERSION)));
        return EXIT_SUCCESS;
    }

    QStringList reasons;
    for (const QString& candidate : platformCandidates(parser)) {
        const QString reason = whyUnusable(candidate, parser);
        if (reason.isEmpty()) {
            reasons.clear();
            break;
        }
        reasons << reason;
    }
    if (!reasons.isEmpty()) {
        complain(QStringLiteral("Keine grafische Anzeige gefunden (%1).")
                     .arg(reasons.join(QStringLiteral(", "))));
        return exitNoDisplay;
    }

    QList<HeldMessage> held;
    heldMessages = &held;
    qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    releaseStartupMessages();
    QApplication::setApplicationVersion(QStringLiteral(QUADRIVELMONTAXIER_VERSION));
    // Lets a Wayland compositor find the menu entry, and with it the icon, for the window.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programName));

    TQuadrivelmontaxierForm form;
    form.show();
    return application.exec();
}
