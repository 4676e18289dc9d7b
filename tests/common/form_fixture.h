// SPDX-License-Identifier: GPL-3.0-or-later
// One calculator window per test row, created the way the program creates it, its screen reader
// layer included, with every module-level value it reads put back first, so that no row depends
// on the one before it.
#pragma once

#include "QtTranslation.h"
#include "QuadrivelmontaxierUnit.h"
#include "ScreenReader.h"

#include "counting.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

class FormFixture {
  public:
    std::unique_ptr<TQuadrivelmontaxierForm> form;

    // The desktop font, when given, is set before the window exists, as a desktop sets it before
    // the program starts. Returns whether the window came up active.
    bool start(const std::optional<QFont>& desktopFont = std::nullopt) {
        // Not the start value 8, so that a window that failed to copy its base field's value
        // shows up.
        stellenwert = 2;
        zahl1.clear();
        zahl2.clear();
        if (desktopFont) {
            originalFont = QApplication::font();
            QApplication::setFont(*desktopFont);
        }
        loadQtGermanTranslation();
        installScreenReaderInterfaces();
        form = std::make_unique<TQuadrivelmontaxierForm>();
        attachScreenReader(*form);
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }

    void stop() {
        form.reset();
        if (originalFont) {
            QApplication::setFont(*originalFont);
            originalFont.reset();
        }
    }

    template <typename Control = QWidget> Control* control(const QString& name) const {
        if (name == form->objectName()) {
            return qobject_cast<Control*>(form.get());
        }
        auto* found = form->findChild<Control*>(name);
        if (found == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }

  private:
    std::optional<QFont> originalFont;
};
