// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line. It is read before any display is opened, so that --help, --version
// and a wrong option answer on a terminal without one. Qt's own options pass here unrefused; Qt
// acts on them when the application object is made.
#pragma once

#include <QString>

#include <optional>

inline constexpr char programName[] = "quadrivelmontaxier";
inline constexpr int exitWrongCommandLine = 1;

// One line on standard error, after the program's name.
void complain(const QString& text);

// What the command line says about the display, empty where it says nothing.
struct DisplayChoice {
    QString platform; // -platform
    QString display;  // -display
};

// Either the exit code, once help, the version or what is wrong has been printed, or the display
// choice to go on with.
struct CommandLine {
    std::optional<int> exitCode;
    DisplayChoice display;
};

CommandLine readCommandLine(int argc, char* argv[], const QString& version);
