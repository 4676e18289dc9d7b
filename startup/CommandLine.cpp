// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

void printTo(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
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

} // namespace

void complain(const QString& text) {
    printTo(stderr, QString::fromLatin1(programName) + QStringLiteral(": ") + text + u'\n');
}

CommandLine readCommandLine(int argc, char* argv[], const QString& version) {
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
        return {exitWrongCommandLine, {}};
    }
    if (!parser.positionalArguments().isEmpty()) {
        complain(QStringLiteral("Unerwartetes Argument »%1«: das Programm liest keine Dateien. "
                                "Hilfe gibt --help.")
                     .arg(parser.positionalArguments().first()));
        return {exitWrongCommandLine, {}};
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printTo(stdout, helpText());
        return {EXIT_SUCCESS, {}};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printTo(stdout, QStringLiteral("%1 %2\n").arg(QString::fromLatin1(programName), version));
        return {EXIT_SUCCESS, {}};
    }
    return {std::nullopt,
            {parser.value(QStringLiteral("platform")), parser.value(QStringLiteral("display"))}};
}
