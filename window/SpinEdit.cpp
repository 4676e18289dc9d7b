#include "SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QProxyStyle>

namespace {

// Changes only the arrow repeat timing and leaves the look to the application's style.
class RepeatTimingStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_SpinBox_ClickAutoRepeatThreshold:
            return SpinEdit::repeatDelayMs;
        case SH_SpinBox_ClickAutoRepeatRate:
            return SpinEdit::repeatIntervalMs;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

bool isAcceptedCharacter(QChar c, const QLocale& locale) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
           locale.decimalPoint() == QString(c);
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    // QSpinBox keeps value() within its bounds even while the text is out of range or
    // incomplete, so what it reports can always be used as a base.
    auto* style = new RepeatTimingStyle;
    style->setParent(this);
    setStyle(style);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool isShortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!isShortcut && typed.size() == 1 && typed.front().isPrint() &&
        !isAcceptedCharacter(typed.front(), locale())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
