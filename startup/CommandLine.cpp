// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "counting.h"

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

// The options of Qt's that take their value also after an "=" in the same word (-style=fusion);
// every other one takes it only as the next word, and ignores "-platform=offscreen" whole.
bool qtReadsEqualsForm(const QString& name) {
    return name == QStringLiteral("style") || name == QStringLiteral("stylesheet") ||
           name == QStringLiteral("qmljsdebugger");
}

// The options that Qt takes out of the command line itself when the application object is made
// (QGuiApplication, QApplication and the X11 platform). Known here so that they are not refused
// as unknown; Qt acts on them later. Qt has no list of them to ask before that object exists,
// so this one is copied from its documentation.
QList<QCommandLineOption> qtOptions() {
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
    QList<QCommandLineOption> options;
    for (const char* name : withValue) {
        options.append({QString::fromLatin1(name), QString(), QStringLiteral("Wert")});
    }
    for (const char* name : flags) {
        options.append(QCommandLineOption(QString::fromLatin1(name)));
    }
    for (QCommandLineOption& option : options) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    }
    return options;
}

QString asTyped(const QString& optionName) {
    return (optionName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + optionName;
}

QString helpText() {
    QString text = QStringLiteral("Aufruf: %1 [Optionen]\n"
                                  "Rechner für ganze, nicht negative Zahlen zur Basis %2 bis %3.\n"
                                  "Ohne Optionen öffnet er sein Fenster.\n\n"
                                  "Optionen:\n")
                       .arg(QString::fromLatin1(programName))
                       .arg(kleinsteBasis)
                       .arg(groessteBasis);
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

const QCommandLineOption* optionNamed(const QList<QCommandLineOption>& options,
                                      const QString& name) {
    for (const QCommandLineOption& option : options) {
        if (option.names().contains(name)) {
            return &option;
        }
    }
    return nullptr;
}

// What QCommandLineParser would refuse, in German, or an empty text. Worked out before it parses,
// since it words its errors in English only. Read as it reads them: after "--" nothing is an
// option; an option is a word that begins with a dash, one or two, and its name ends at an "=";
// one that takes a value takes the next word when no "=" gives it. Refused too is what Qt's own
// reading would pass over: a value after an "=" where Qt reads only the next word.
QString wrongOption(const QStringList& arguments, const QList<QCommandLineOption>& options) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--")) {
            break;
        }
        if (!argument.startsWith(u'-') || argument == QStringLiteral("-")) {
            continue;
        }
        const QString typed = argument.section(u'=', 0, 0);
        const QString name = typed.mid(typed.startsWith(QStringLiteral("--")) ? 2 : 1);
        const QCommandLineOption* option = optionNamed(options, name);
        if (option == nullptr) {
            return QStringLiteral("Unbekannte Option »%1«. Hilfe gibt --help.").arg(typed);
        }
        const bool takesValue = !option->valueName().isEmpty();
        const bool hasValue = argument.contains(u'=');
        if (!takesValue && hasValue) {
            return QStringLiteral("Die Option »%1« nimmt keinen Wert.").arg(typed);
        }
        if (takesValue && !hasValue && ++i == arguments.size()) {
            return QStringLiteral("Der Option »%1« fehlt ihr Wert.").arg(typed);
        }
        // The program's own options take no value: one that does is Qt's.
        if (takesValue && hasValue && !qtReadsEqualsForm(name)) {
            return QStringLiteral("Die Option »%1« nimmt ihren Wert als eigenes Wort: »%1 %2«.")
                .arg(typed, argument.section(u'=', 1));
        }
    }
    return {};
}

} // namespace

void complain(const QString& text) {
    printTo(stderr, QString::fromLatin1(programName) + QStringLiteral(": ") + text + u'\n');
}

CommandLine readCommandLine(int argc, char* argv[], const QString& version) {
    // Nothing after the program's name, as a start from the menu has it, says nothing: Qt's
    // parser, whose code is paged in only for this, would come to the same.
    if (argc <= 1) {
        return {};
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QList<QCommandLineOption> options = ownOptions() + qtOptions();
    const QString wrong = wrongOption(arguments, options);
    if (!wrong.isEmpty()) {
        complain(wrong);
        return {exitWrongCommandLine, {}};
    }
    QCommandLineParser parser;
    // Qt's own options come with one dash: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);
    if (!parser.parse(arguments)) {
        // Nothing wrongOption let through should come here; if it does, in Qt's own words.
        complain(QStringLiteral("Fehler in der Befehlszeile: ") + parser.errorText());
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
