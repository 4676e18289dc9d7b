// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt windows that the calculator's start-up is measured against: one with a label
// and a field ("Bare"), and with --label-only one with a label alone ("Bare label"), the floor
// of any Qt Widgets window at all.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool labelOnly = argc > 1 && std::strcmp(argv[1], "--label-only") == 0;
    QWidget window;
    window.setWindowTitle(labelOnly ? QStringLiteral("Bare label") : QStringLiteral("Bare"));
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Zahl:")));
    if (!labelOnly) {
        layout->addWidget(new QLineEdit(QStringLiteral("0")));
    }
    window.show();
    return application.exec();
}
