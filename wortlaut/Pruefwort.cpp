// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pruefwort.h"

#include "CheckReason.h"
#include "SpokenText.h"
#include "Wortlaut.h"

#include "counting.h"

#include <string>
#include <vector>

namespace {

// Turns the verdict on a written answer into a German sentence, once as shown and once as spoken.
// pruefwort() picks the wording by the verdict's befund: usually ort() names the place, then
// richtigIst() or restSchritt() gives the right step of the working, and a guess at the mistake
// may follow. The helpers append to one Satz passed by reference, so the order of the calls is the
// order of the words, and each piece brings its own blanks and punctuation.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The shown and the spoken text, built side by side.
class Satz {
  public:
    // The base given here is the one that zahl() uses when it is called without a base.
    explicit Satz(int basis) : basis_(basis) {}

    // Words, the same in both but for their punctuation.
    Satz& wort(const QString& wort) {
        gezeigt_ += wort;
        gesprochen_ += sprechbar(wort);
        return *this;
    }
    // A number, its digits with a blank between them as the working writes them.
    Satz& zahl(const std::string& ziffern, int basis) {
        // "230" is shown as "2 3 0", but the spoken form is made from the unspaced digits together
        // with their base.
        QString gesperrt;
        for (const char c : ziffern) {
            gesperrt +=
                (gesperrt.isEmpty() ? QString() : QStringLiteral(" ")) + QChar::fromLatin1(c);
        }
        gezeigt_ += gesperrt;
        gesprochen_ += inBasisGesprochen(latin1(ziffern), basis);
        return *this;
    }
    Satz& zahl(const std::string& ziffern) { return zahl(ziffern, basis_); }
    // A sign between blanks, said as its word.
    Satz& zeichen(const QString& zeichen, const QString& wort) {
        // The blanks around the sign are added here, so the numbers beside it come without any.
        gezeigt_ += u' ' + zeichen + u' ';
        gesprochen_ += u' ' + wort + u' ';
        return *this;
    }
    Satz& plus() { return zeichen(QStringLiteral("+"), QStringLiteral("plus")); }
    Satz& ist() { return zeichen(QStringLiteral("="), QStringLiteral("ist")); }
    Satz& mal() { return zeichen(QStringLiteral("·"), QStringLiteral("mal")); }
    Satz& minus() { return zeichen(QStringLiteral("−"), QStringLiteral("minus")); }
    Satz& durch() { return zeichen(QStringLiteral(":"), QStringLiteral("geteilt durch")); }

    int basis() const { return basis_; }
    Pruefwort fertig() const { return {gezeigt_, gesprochen_}; }

  private:
    int basis_;
    QString gezeigt_;
    QString gesprochen_;
};

// The number without its last digit, nothing when that is 0: what a column carries on.
std::string weiter(const std::string& summe) {
    // "13" carries "1". For a one-digit sum the front is empty rather than "0", so the length is
    // tested as well.
    const std::string vorn = nullenweg(summe.substr(0, summe.size() - 1));
    return summe.size() > 1 && vorn != "0" ? vorn : std::string();
}

void summanden(Satz& satz, const Spalte& spalte) {
    // Shared by both loops, so that a plus also stands between the last digit and the first carry,
    // and a carry without digits starts without one.
    bool erster = true;
    for (const std::string& ziffer : spalte.ziffern) {
        if (!erster) {
            satz.plus();
        }
        satz.zahl(ziffer);
        erster = false;
    }
    for (const std::string& ziffer : spalte.uebertrag) {
        if (!erster) {
            satz.plus();
        }
        satz.zahl(ziffer);
        erster = false;
    }
    // Said once after the last carry, however many there are.
    if (!spalte.uebertrag.empty()) {
        satz.wort(QStringLiteral(" aus dem Übertrag"));
    }
}

// "4 + 3 + 1 aus dem Übertrag = 1 3, also 3 schreiben, 1 übertragen"
void spalteSchritt(Satz& satz, const Spalte& spalte) {
    // The last digit of the sum is the one to write, so the sum must not be empty.
    const std::string letzte(1, spalte.summe.back());
    // With a single number there is nothing to add, and "7 = 7" would tell nothing. A carry
    // standing alone comes here too and is then not called a carry.
    if (spalte.ziffern.size() + spalte.uebertrag.size() == 1) {
        satz.wort(QStringLiteral("es steht nur ")).zahl(letzte).wort(QStringLiteral(" da"));
    } else {
        summanden(satz, spalte);
        satz.ist().zahl(spalte.summe);
    }
    satz.wort(QStringLiteral(", also ")).zahl(letzte).wort(QStringLiteral(" schreiben"));
    if (const std::string uebertrag = weiter(spalte.summe); !uebertrag.empty()) {
        satz.wort(QStringLiteral(", ")).zahl(uebertrag).wort(QStringLiteral(" übertragen"));
    }
}

// "2 wird durch Entbündeln 1 2; 1 2 − 8 = 4, also 4 schreiben"
void abzugSchritt(Satz& satz, const Abzug& abzug) {
    // The digit as held differs from the digit as written only where unbundling changed it;
    // otherwise the sentence starts with the subtraction itself.
    if (abzug.gehalten != abzug.ziffer) {
        satz.zahl(abzug.ziffer)
            .wort(QStringLiteral(" wird durch Entbündeln "))
            .zahl(abzug.gehalten)
            .wort(QStringLiteral("; "));
    }
    satz.zahl(abzug.gehalten);
    if (!abzug.weg.empty()) {
        satz.minus().zahl(abzug.weg);
    }
    satz.ist().zahl(abzug.ergebnis);
    // Only a 0 from which nothing was taken counts as a leading one. A 0 left by a subtraction, as
    // in 3 − 3, is to be written.
    if (abzug.weg.empty() && abzug.ergebnis == "0") {
        satz.wort(QStringLiteral(", und eine 0 vorn wird nicht geschrieben"));
    } else {
        satz.wort(QStringLiteral(", also "))
            .zahl(abzug.ergebnis)
            .wort(QStringLiteral(" schreiben"));
    }
}

// "2 3 0 : 4 3 = 2 Rest 3 4, also 2"
void teilungSchritt(Satz& satz, const Teilung& teilung) {
    satz.zahl(teilung.teil).durch().zahl(teilung.teiler).ist().zahl(teilung.ziffer);
    satz.wort(QStringLiteral(" Rest ")).zahl(teilung.rest);
    satz.wort(QStringLiteral(", also ")).zahl(teilung.ziffer);
}

void malSchritt(Satz& satz, const Mal& mal) {
    satz.zahl(mal.zahl).mal().zahl(mal.ziffer).ist().zahl(mal.teilprodukt);
}

QString nullenWort(std::size_t nullen) {
    return nullen == 0   ? QStringLiteral("ohne Null")
           : nullen == 1 ? QStringLiteral("mit einer Null")
                         : QStringLiteral("mit %1 Nullen").arg(nullen);
}

void ort(Satz& satz, const Urteil& urteil) {
    switch (urteil.teil) {
    case Pruefteil::Teilprodukt:
        satz.wort(QStringLiteral("Teilprodukt %1, ").arg(urteil.nummer));
        break;
    case Pruefteil::Rest:
        // The comma is written only when a place follows: "Rest: " or "Rest, Stelle 2: ".
        satz.wort(urteil.stelle == 0 ? QStringLiteral("Rest") : QStringLiteral("Rest, "));
        break;
    case Pruefteil::Zahl:
    case Pruefteil::Quotient:
        break;
    }
    if (urteil.stelle > 0) {
        satz.wort(QStringLiteral("Stelle %1").arg(urteil.stelle));
    }
    satz.wort(QStringLiteral(": "));
}

QString teilName(const Urteil& urteil) {
    switch (urteil.teil) {
    case Pruefteil::Teilprodukt:
        return QStringLiteral("das Teilprodukt");
    case Pruefteil::Quotient:
        return QStringLiteral("der Quotient");
    case Pruefteil::Rest:
        return QStringLiteral("der Rest");
    case Pruefteil::Zahl:
        break;
    }
    return QStringLiteral("das Ergebnis");
}

// The step of the working at the place, when the verdict has one.
bool schritt(Satz& satz, const Urteil& urteil) {
    // The first match in this order is told, and the others are passed over. When nothing matches,
    // satz is left untouched, which lets richtigIst() write its own words instead.
    if (urteil.spalte) {
        spalteSchritt(satz, *urteil.spalte);
    } else if (urteil.abzug) {
        abzugSchritt(satz, *urteil.abzug);
    } else if (urteil.teilung && urteil.teil == Pruefteil::Quotient) {
        // Only for the quotient's digits; a wrong remainder is explained by restSchritt() with a
        // subtraction.
        teilungSchritt(satz, *urteil.teilung);
    } else if (urteil.mal) {
        malSchritt(satz, *urteil.mal);
        if (!urteil.soll.empty()) {
            // Adds the digit expected at this place, since the product before it is the whole
            // partial product.
            satz.wort(QStringLiteral(", dort steht ")).zahl(urteil.soll);
        }
    } else if (urteil.wegschritt && urteil.wegschritt->art == Wegart::Teilen &&
               urteil.wegschritt->zahlen.size() == 4) {
        // Dividend, divisor, quotient and remainder, all read in base 10. The remainder is then
        // repeated as a digit of the verdict's base: "1 3 : 2 = 6 Rest 1, also 1".
        const std::vector<std::string>& z = urteil.wegschritt->zahlen;
        satz.zahl(z[0], 10).durch().zahl(z[1], 10).ist().zahl(z[2], 10);
        satz.wort(QStringLiteral(" Rest "))
            .zahl(z[3], 10)
            .wort(QStringLiteral(", also "))
            .zahl(z[3]);
    } else if (urteil.wegschritt && urteil.wegschritt->art == Wegart::Summe &&
               !urteil.wegschritt->zahlen.empty()) {
        // The sum is a number in base 10, the expected answer after it one in the verdict's base.
        satz.wort(QStringLiteral("die Summe der Stellenwerte ist "))
            .zahl(urteil.wegschritt->zahlen.front(), 10)
            .wort(QStringLiteral(", also "))
            .zahl(urteil.soll);
    } else {
        return false;
    }
    return true;
}

void richtigIst(Satz& satz, const Urteil& urteil) {
    // Ends with a full stop in either case, so what callers add afterwards starts with a blank and
    // a capital letter.
    if (!schritt(satz, urteil)) {
        satz.wort(QStringLiteral("richtig ist ")).zahl(urteil.soll);
    }
    satz.wort(QStringLiteral("."));
}

// The remainder's step: what the last part leaves.
void restSchritt(Satz& satz, const Urteil& urteil) {
    if (!urteil.teilung) {
        satz.wort(QStringLiteral("richtig ist ")).zahl(urteil.soll).wort(QStringLiteral("."));
        return;
    }
    const Teilung& t = *urteil.teilung;
    // With 2 3 0 : 4 3 in base 5 this gives "2 3 0 − 1 4 1 = 3 4.", in base 10 65 − 46 = 19.
    satz.zahl(t.teil).minus().zahl(t.vielfaches).ist().zahl(t.rest).wort(QStringLiteral("."));
}

} // namespace

Pruefwort pruefwort(const Urteil& urteil) {
    Satz satz(urteil.basis);
    switch (urteil.befund) {
    case Befund::Richtig:
        satz.wort(QStringLiteral("Richtig."));
        break;
    case Befund::Leer:
        satz.wort(QStringLiteral("Noch keine Antwort."));
        break;
    case Befund::ZuLang:
        satz.wort(QStringLiteral("Zu lang: höchstens %1 Stellen je Zahl.").arg(hoechstensStellen));
        break;
    case Befund::KeinWeg:
        satz.wort(QStringLiteral("Hier gibt es keinen Rechenweg zu prüfen."));
        break;
    case Befund::KeineZiffer:
        ort(satz, urteil);
        // Here geschrieben holds the refused character as UTF-8, not a number, and must not be
        // empty, because characterName() reads its first unit.
        satz.wort(characterName(QString::fromUtf8(urteil.geschrieben)) +
                  QStringLiteral(" ist keine Ziffer zur Basis %1.").arg(urteil.basis));
        break;
    case Befund::ZuViel: {
        ort(satz, urteil);
        satz.wort(QStringLiteral("eine Ziffer zu viel, %1 hat hier keine Stelle mehr")
                      .arg(teilName(urteil)));
        // A trial run into a sentence that is thrown away: the semicolon must stand before the
        // step, but only schritt() can tell whether there is one. The verdict is not changed, so
        // the second call writes the same step.
        Satz schrittSatz(urteil.basis);
        if (schritt(schrittSatz, urteil)) {
            satz.wort(QStringLiteral("; "));
            schritt(satz, urteil);
        }
        satz.wort(QStringLiteral("."));
        break;
    }
    case Befund::ZuWenig:
        ort(satz, urteil);
        satz.wort(QStringLiteral("eine Ziffer zu wenig; "));
        richtigIst(satz, urteil);
        break;
    case Befund::Ziffer:
    case Befund::Teilprodukt:
        ort(satz, urteil);
        richtigIst(satz, urteil);
        break;
    case Befund::Uebertrag:
        ort(satz, urteil);
        richtigIst(satz, urteil);
        satz.wort(QStringLiteral(" Übertrag vergessen?"));
        break;
    case Befund::WieZehn:
        ort(satz, urteil);
        richtigIst(satz, urteil);
        satz.wort(QStringLiteral(" In %1 ist ").arg(basisName(urteil.basis)));
        // In base 5 the column 4 + 3 gives "4 + 3 = 1 2, nicht 7 wie in Basis 10". The sum after
        // "nicht" is therefore read in base 10.
        if (urteil.spalte) {
            summanden(satz, *urteil.spalte);
            satz.ist().zahl(urteil.spalte->summe);
        }
        satz.wort(QStringLiteral(", nicht ")).zahl(urteil.zehnerSumme, 10);
        satz.wort(QStringLiteral(" wie in Basis 10."));
        break;
    case Befund::Entbuendeln:
        ort(satz, urteil);
        richtigIst(satz, urteil);
        satz.wort(QStringLiteral(" Entbündeln vergessen?"));
        break;
    case Befund::ZweimalEntbuendelt:
        ort(satz, urteil);
        richtigIst(satz, urteil);
        satz.wort(QStringLiteral(" Beim Entbündeln einmal zu viel weggenommen?"));
        break;
    case Befund::Verschoben:
        ort(satz, urteil);
        if (urteil.teil == Pruefteil::Zahl) {
            // The product as if one partial product stood a place off.
            richtigIst(satz, urteil);
            satz.wort(QStringLiteral(" Teilprodukt %1, ").arg(urteil.nummer));
            if (urteil.mal) {
                malSchritt(satz, *urteil.mal);
            }
            // Each zero behind a partial product moves it one place to the left, so more zeros
            // than expected means too far left: 2 instead of 1 gives "links".
            satz.wort(urteil.nullen > urteil.sollNullen
                          ? QStringLiteral(", eine Stelle zu weit links addiert?")
                          : QStringLiteral(", eine Stelle zu weit rechts addiert?"));
            break;
        }
        // Here the partial product itself was written with the wrong number of zeros. Its
        // calculation comes first, then the expected zeros and the written ones: "mit einer Null
        // dahinter, nicht ohne Null".
        if (urteil.mal) {
            malSchritt(satz, *urteil.mal);
            satz.wort(QStringLiteral(", "));
        }
        satz.wort(QStringLiteral("an seiner Stelle %1 dahinter, nicht %2. Verschoben?")
                      .arg(nullenWort(urteil.sollNullen), nullenWort(urteil.nullen)));
        break;
    case Befund::Anzahl:
        // In this verdict nullen and sollNullen count no zeros: the first is how many numbers were
        // written, the second how many partial products there are.
        satz.wort(QStringLiteral("%1 Zahlen: bitte nur das Produkt, oder alle %2 Teilprodukte "
                                 "und das Produkt.")
                      .arg(urteil.nullen)
                      .arg(urteil.sollNullen));
        break;
    case Befund::ZuGross:
    case Befund::ZuKlein:
        ort(satz, urteil);
        richtigIst(satz, urteil);
        // The proof for a wrong quotient digit, by multiplying it back. For 2 3 0 : 4 3 in base 5
        // a written 3 gives 3 · 4 3 = 2 3 4, larger than 2 3 0. A written 1 gives 4 3 and leaves 1
        // 3 2, which is not smaller than 4 3, so the divisor would go in once more.
        if (urteil.teilung) {
            satz.wort(QStringLiteral(" "))
                .zahl(urteil.geschrieben)
                .mal()
                .zahl(urteil.teilung->teiler);
            satz.ist().zahl(urteil.probe);
            if (urteil.befund == Befund::ZuGross) {
                satz.wort(QStringLiteral(" ist größer als ")).zahl(urteil.teilung->teil);
            } else {
                satz.wort(QStringLiteral(" lässt ")).zahl(urteil.probeRest);
                satz.wort(QStringLiteral(", und das ist nicht kleiner als "))
                    .zahl(urteil.teilung->teiler);
            }
            satz.wort(QStringLiteral("."));
        }
        break;
    case Befund::RestZuGross:
        ort(satz, urteil);
        satz.zahl(urteil.geschrieben).wort(QStringLiteral(" ist nicht kleiner als "));
        satz.zahl(urteil.teilung ? urteil.teilung->teiler : std::string());
        satz.wort(QStringLiteral("; "));
        // Completes the sentence after the semicolon and sets its full stop.
        restSchritt(satz, urteil);
        break;
    case Befund::Rest:
        ort(satz, urteil);
        // Nothing was written for the remainder, so that is said before the subtraction that
        // yields it.
        if (urteil.geschrieben.empty()) {
            satz.wort(QStringLiteral("er fehlt; "));
        }
        restSchritt(satz, urteil);
        break;
    case Befund::Stellenzeile:
        ort(satz, urteil);
        satz.wort(QStringLiteral("richtig ist ")).zahl(urteil.soll).wort(QStringLiteral("."));
        // Only a step with exactly five numbers has the line to name; it is put together from the
        // last three as z[3] · z[2] = z[4], in base 10, unlike the expected answer before it.
        if (urteil.wegschritt && urteil.wegschritt->zahlen.size() == 5) {
            const std::vector<std::string>& z = urteil.wegschritt->zahlen;
            satz.wort(QStringLiteral(" Die Zeile ")).zahl(z[3], 10).mal().zahl(z[2], 10);
            satz.ist().zahl(z[4], 10).wort(QStringLiteral(" fehlt, oder steht doppelt?"));
        }
        break;
    }
    return satz.fertig();
}

QString antwortZuLangGrund() {
    // A different limit from the one for Befund::ZuLang: this one counts characters, that one the
    // digits of each number.
    return QStringLiteral("Höchstens %1 Zeichen").arg(hoechstensZeichen);
}
