// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary field texts (any UTF-16 units, unpaired surrogates and NULs included) and a base,
// through all four commands of the real window on the offscreen platform. Besides crashes and
// sanitizer reports it checks what a user would see: a failed check leaves both fields exactly
// as they were, and the result field holds a message or a number of the base.
#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "VerlaufPanel.h"
#include "counting.h"
#include "operations.h"

#include <QApplication>
#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QApplication* application = nullptr;
TQuadrivelmontaxierForm* form = nullptr;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "base %d, fields \"%s\", \"%s\", result \"%s\": %s\n",
                     form->StellenwertSpinEdit->value(), qPrintable(form->Zahl1Edit->text()),
                     qPrintable(form->Zahl2Edit->text()), qPrintable(form->ErgebnisEdit->text()),
                     what);
        std::abort();
    }
}

bool isDigitsOfBase(const QString& text, int base) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() >= u'0' + base) {
            return false;
        }
    }
    return true;
}

bool isNumberOfBase(const QString& text, int base) {
    return isDigitsOfBase(text, base) && (text.size() == 1 || text[0] != u'0');
}

bool isResultOfBase(const QString& text, int base) {
    const QString trenner = QString::fromStdString(restTrenner);
    const qsizetype rest = text.indexOf(trenner);
    if (rest < 0) {
        return isNumberOfBase(text, base);
    }
    const QString remainder = text.mid(rest + trenner.size());
    return isNumberOfBase(text.left(rest), base) && isNumberOfBase(remainder, base) &&
           remainder != QStringLiteral("0");
}

QString utf16(const std::uint8_t* data, std::size_t size) {
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text.append(QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8)));
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    form = new TQuadrivelmontaxierForm;
    form->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int base = kleinsteBasis + data[0] % (groessteBasis - kleinsteBasis + 1);
    const std::size_t split = 2 + (data[1] % (size - 1)) / 2 * 2;
    const QString text1 = utf16(data + 2, split - 2);
    const QString text2 = utf16(data + split, size - split);
    form->StellenwertSpinEdit->setValue(base);
    require(form->StellenwertSpinEdit->value() == base, "base field");

    for (QAbstractButton* button : form->befehlsKnoepfe()) {
        // Typed, not set, so the field's limit applies as it does for a user.
        form->Zahl1Edit->clear();
        form->Zahl1Edit->insert(text1);
        form->Zahl2Edit->clear();
        form->Zahl2Edit->insert(text2);
        const QString before1 = form->Zahl1Edit->text();
        const QString before2 = form->Zahl2Edit->text();
        require(before1.size() <= 20 && before2.size() <= 20, "field limit");
        const bool valid = (before1.isEmpty() || isDigitsOfBase(before1, base)) &&
                           (before2.isEmpty() || isDigitsOfBase(before2, base));

        button->click();

        const QString result = form->ErgebnisEdit->text();
        // Every text the command wrote is shown from its start, beside the base it used.
        require(form->ErgebnisEdit->cursorPosition() == 0, "result not shown from its start");
        require(form->StellenwertSpinEdit->text() == QString::number(base), "base field text");
        if (!valid) {
            require(form->Zahl1Edit->text() == before1 && form->Zahl2Edit->text() == before2,
                    "a failed check changed a field");
            require(result == QStringLiteral("Eingabe unkorrekt") ||
                        (button == form->DurchSpeedButton &&
                         result == QStringLiteral("Division durch 0!")),
                    "message after a failed check");
            continue;
        }
        require(isNumberOfBase(form->Zahl1Edit->text(), base) &&
                    isNumberOfBase(form->Zahl2Edit->text(), base),
                "fields after a passed check");
        require(isResultOfBase(result, base) || result == QStringLiteral("Zahl 2 > Zahl 1") ||
                    result == QStringLiteral("Division durch 0!"),
                "result");
    }
    // Each input starts from an empty Verlauf, as the first did: a Verlauf that grew from input
    // to input would make every later one depend on those before it, and its growth would set
    // off the leak check after each.
    form->VerlaufPanel->alleEntfernen();
    return 0;
}
