// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslation.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace {

QString translationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

const QString fileName = QStringLiteral("qtbase_de.qm");

// Qt's German words, read from their file when the first of them is asked for: a context menu,
// a key's name, a dialog's buttons. A start that shows none of them then maps nothing of the
// file, of which loading it there kept 80 KiB resident for the whole run.
class GermanWhenAsked : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        // Qt asks for the writing direction whenever a translator comes in. German is written
        // left to right, which is the answer without a translation as well.
        if (QByteArrayView(sourceText) == QByteArrayView("QT_LAYOUT_DIRECTION")) {
            return {};
        }
        // Qt may translate on any thread.
        std::call_once(loading, [this] {
            auto read = std::make_unique<QTranslator>();
            if (read->load(fileName, translationsFolder())) {
                words = std::move(read);
            }
        });
        return words ? words->translate(context, sourceText, disambiguation, n) : QString();
    }

  private:
    mutable std::once_flag loading;
    mutable std::unique_ptr<QTranslator> words;
};

} // namespace

bool loadQtGermanTranslation() {
    // Lives as long as the application: a translator must outlast every text it translates.
    static QTranslator* translator = nullptr;
    if (translator != nullptr) {
        return true;
    }
    if (!QFileInfo::exists(translationsFolder() + u'/' + fileName)) {
        return false;
    }
    auto* installed = new GermanWhenAsked(QCoreApplication::instance());
    if (!QCoreApplication::installTranslator(installed)) {
        delete installed;
        return false;
    }
    translator = installed;
    return true;
}
