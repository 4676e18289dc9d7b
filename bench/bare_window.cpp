// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt window with a label and a field: what the calculator's start-up is measured
// against.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Zahl:")));
    layout->addWidget(new QLineEdit(QStringLiteral("0")));
    window.show();
    return application.exec();
}
