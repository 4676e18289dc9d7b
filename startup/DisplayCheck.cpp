// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The platforms Qt would try, in its order: -platform, else QT_QPA_PLATFORM, else the desktop
// session's kind with X11 behind it. Each entry may carry arguments after a colon.
QStringList platformCandidates(const DisplayChoice& choice) {
    QString chosen = choice.platform;
    if (chosen.isEmpty()) {
        chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (chosen.isEmpty()) {
        const QString session = qEnvironmentVariable("XDG_SESSION_TYPE");
        const QString desktops = (qEnvironmentVariable("XDG_CURRENT_DESKTOP") +
                                  qEnvironmentVariable("XDG_SESSION_DESKTOP"))
                                     .toLower();
        chosen = session == QStringLiteral("wayland") && !desktops.contains(QStringLiteral("gnome"))
                     ? QStringLiteral("wayland;xcb")
                     : QStringLiteral("xcb");
    }
    return chosen.split(u';', Qt::SkipEmptyParts);
}

// Why the platform cannot open a window here, or an empty string when it may. Only the two
// desktop platforms are judged; offscreen and the others are left to Qt.
QString whyUnusable(const QString& candidate, const DisplayChoice& choice) {
    const QString name = candidate.section(u':', 0, 0);
    if (name == QStringLiteral("xcb")) {
        const bool hasDisplay =
            !qEnvironmentVariable("DISPLAY").isEmpty() || !choice.display.isEmpty();
        return hasDisplay ? QString() : QStringLiteral("für X11 ist DISPLAY leer");
    }
    if (name.startsWith(QStringLiteral("wayland"))) {
        if (!qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty() ||
            !qEnvironmentVariable("WAYLAND_SOCKET").isEmpty()) {
            return QString();
        }
        // Without WAYLAND_DISPLAY the Wayland client library tries wayland-0.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const bool defaultSocket =
            !runtime.isEmpty() &&
            QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
        return defaultSocket ? QString() : QStringLiteral("für Wayland ist WAYLAND_DISPLAY leer");
    }
    return QString();
}

} // namespace

QList<HeldStartupMessages::Message>* HeldStartupMessages::holding = nullptr;

bool displayUsable(const DisplayChoice& choice) {
    QStringList reasons;
    for (const QString& candidate : platformCandidates(choice)) {
        const QString reason = whyUnusable(candidate, choice);
        if (reason.isEmpty()) {
            return true;
        }
        reasons << reason;
    }
    if (reasons.isEmpty()) {
        return true;
    }
    complain(QStringLiteral("Keine grafische Anzeige gefunden (%1).")
                 .arg(reasons.join(QStringLiteral(", "))));
    return false;
}

HeldStartupMessages::HeldStartupMessages() {
    holding = &held_;
    qInstallMessageHandler(hold);
}

HeldStartupMessages::~HeldStartupMessages() {
    release();
}

void HeldStartupMessages::hold(QtMsgType type, const QMessageLogContext& context,
                               const QString& text) {
    if (type == QtFatalMsg) {
        // Qt reports a platform that fails with "Could not load/find the Qt platform plugin";
        // the plugin's own warning just before that names the cause, such as the display that
        // does not answer. Qt's last words only list the plugins.
        QString reason = text.section(u'\n', 0, 0);
        for (qsizetype i = 0; i < holding->size(); ++i) {
            if (holding->at(i).category == "qt.qpa.plugin") {
                reason = holding->at(i > 0 ? i - 1 : i).text;
                break;
            }
        }
        complain(QStringLiteral("Die grafische Anzeige lässt sich nicht öffnen: ") + reason);
        std::fflush(stderr);
        std::_Exit(exitNoDisplay);
    }
    holding->append({type, QByteArray(context.category ? context.category : ""), text});
}

void HeldStartupMessages::release() {
    if (holding != &held_) {
        return;
    }
    qInstallMessageHandler(nullptr);
    holding = nullptr;
    for (const Message& message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held_.clear();
}
