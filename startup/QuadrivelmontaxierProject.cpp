// SPDX-License-Identifier: GPL-3.0-or-later
// Quadrivelmontaxier: a calculator for whole numbers of base 2 to 10 that counts with digit
// strings. The one window is the program; closing it ends the run.
//
// The command line is read before any display is opened, so that --help, --version and a wrong
// option answer on a terminal without one, and a missing display gets one clear line instead of
// Qt's abort.
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "QtTranslation.h"
#include "QuadrivelmontaxierUnit.h"
#include "ScreenReader.h"

#include <QApplication>
#include <QString>

int main(int argc, char* argv[]) {
    const QString version = QStringLiteral(QUADRIVELMONTAXIER_VERSION);
    const CommandLine commandLine = readCommandLine(argc, argv, version);
    if (commandLine.exitCode) {
        return *commandLine.exitCode;
    }
    if (!displayUsable(commandLine.display)) {
        return exitNoDisplay;
    }

    HeldStartupMessages startupMessages;
    QApplication application(argc, argv);
    startupMessages.release();
    QApplication::setApplicationVersion(version);
    // Lets a Wayland compositor find the menu entry, and with it the icon, for the window.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programName));
    loadQtGermanTranslation();

    installScreenReaderInterfaces();
    TQuadrivelmontaxierForm form;
    attachScreenReader(form);
    form.show();
    return application.exec();
}
