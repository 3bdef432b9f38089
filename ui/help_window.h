// The help window that F1 opens, offline: the nine measures of the classic view with their
// definitions, the classic model's rules, and the reference view in brief.
#pragma once

#include <QString>
#include <QWidget>

namespace humix::ui {

// The help text as HTML in the interface language.
QString HelpHtml();

// Shows the help window (one for the run, created on first use, owned by parent's lifetime
// through a QObject parent), raised and activated; returns it.
QWidget& ShowHelp(QWidget& parent);

// The About box: the program's version, the formulations' sources and the licence; opened
// window-modal on parent without blocking, and returned.
QWidget& ShowAbout(QWidget& parent);

}  // namespace humix::ui
