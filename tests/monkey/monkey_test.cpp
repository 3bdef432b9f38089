// The monkey test: thousands of random user actions on the window (typing, deleting and pasting
// random text with Cyrillic letters, digits, separators and exponents; choosing measures and
// units with the keyboard and from the opened lists; clicking the formula radio buttons; Tab),
// seeded and repeatable, with the window checked against its model after every action and the
// settings file after every save. A failing seed is cut down to the shortest action list found
// that still fails, and that list is printed.
//
// HUMIX_MONKEY_ACTIONS sets the number of actions over all rows (20000 by default);
// HUMIX_MONKEY_SEED runs one seed alone, without a settings file, to reproduce a failure.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "monkey_actions.h"
#include "res/resources.h"
#include "tests/support/qt_messages.h"
#include "tests/support/settle.h"
#include "ui/main_window.h"
#include "window_model.h"

namespace humix::monkey {

namespace {

constexpr int kDefaultActions = 20000;  // over all rows
constexpr int kShrinkRuns = 1500;       // replays the cutting down of a failure may take

// What the current directory holds under the settings file's name at start-up.
struct TSetup {
  enum class TKind { None, File, Folder };
  TKind Kind = TKind::None;
  QByteArray Bytes;
};

struct TOutcome {
  int FailedAt = -1;  // the index of the action after which a check failed, -1 for none
  std::string Failure;
  std::vector<std::string> Done;  // what each action did
};

int TotalActions() {
  const char* text = std::getenv("HUMIX_MONKEY_ACTIONS");
  const int count = text != nullptr ? std::atoi(text) : 0;
  return count > 0 ? count : kDefaultActions;
}

QString SettingsName() {
  return QStringLiteral("Humix.ini");
}

// The settings file's bytes, or nothing when it is not a regular file.
std::optional<QByteArray> SettingsBytes() {
  QFile file(SettingsName());
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// Runs the actions on a fresh window in a fresh current directory, checking after each.
TOutcome Run(const std::vector<TAction>& actions, const TSetup& setup) {
  TOutcome outcome;
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  if (!dir.isValid() || !QDir::setCurrent(dir.path())) qFatal("no temporary directory");
  if (setup.Kind == TSetup::TKind::File) {
    QFile file(SettingsName());
    if (!file.open(QIODevice::WriteOnly) || file.write(setup.Bytes) != setup.Bytes.size()) {
      qFatal("cannot write the settings file");
    }
  } else if (setup.Kind == TSetup::TKind::Folder && !QDir().mkdir(SettingsName())) {
    qFatal("cannot make the settings folder");
  }

  // Qt's messages while the window runs: the program must report nothing.
  support::TQtMessageCollector messages;
  res::InitResources();
  ui::CalcState = calc::TCalcState{};  // as at program start
  ui::CreateMainWindow();
  ui::TMainWindow& window = *ui::MainWindow;
  TWindowModel model(window);
  window.Form->show();
  window.Form->activateWindow();
  if (!QTest::qWaitForWindowActive(window.Form)) qWarning("the window did not become active");
  support::Settle();

  // Before any save the file holds what it held at start-up.
  std::optional<QByteArray> expectedFile =
      setup.Kind == TSetup::TKind::File ? std::optional(setup.Bytes) : std::nullopt;
  auto check = [&](int index) {
    std::optional<std::string> failure = model.Check(window);
    if (!messages.Messages().empty()) {
      failure = failure.value_or("") + "; a message: " + messages.Messages();
      messages.Clear();
    }
    if (setup.Kind == TSetup::TKind::Folder) {
      if (!QFileInfo(SettingsName()).isDir()) {
        failure = failure.value_or("") + "; the settings folder is gone";
      }
    } else if (SettingsBytes() != expectedFile) {
      const QByteArray bytes = SettingsBytes().value_or("(no file)");
      failure = failure.value_or("") + "; the settings file holds \"" +
                bytes.toHex(' ').toStdString() + "\" (hex)";
    }
    if (failure) {
      outcome.FailedAt = index;
      outcome.Failure = *failure;
    }
  };
  check(-1);
  for (std::size_t i = 0; i < actions.size() && outcome.FailedAt < 0 && outcome.Failure.empty();
       ++i) {
    const TAction& action = actions[i];
    const int inBefore = window.InputMeasureList->SelectedIndex();
    const int outBefore = window.OutputMeasureList->SelectedIndex();
    const int runsBefore = model.MeasureHandlerRuns();
    QWidget* tabTarget = action.Kind == TActionKind::Tab
                             ? TabTarget(window, QApplication::focusWidget(), action.Whole)
                             : nullptr;
    outcome.Done.push_back(Perform(action, window));
    if (action.Kind == TActionKind::RadioClick && setup.Kind != TSetup::TKind::Folder) {
      // Each click saves: the file holds the checked button's digit and CR LF.
      expectedFile = QByteArray(window.WmoRadio->Checked() ? "0\r\n" : "1\r\n");
    }
    check(static_cast<int>(i));
    const bool chosen = window.InputMeasureList->SelectedIndex() != inBefore ||
                        window.OutputMeasureList->SelectedIndex() != outBefore;
    if (outcome.Failure.empty() && chosen && model.MeasureHandlerRuns() == runsBefore) {
      outcome.FailedAt = static_cast<int>(i);
      outcome.Failure = "a measure was chosen and its handler did not run";
    }
    if (outcome.Failure.empty() && tabTarget != nullptr &&
        QApplication::focusWidget() != tabTarget) {
      outcome.FailedAt = static_cast<int>(i);
      const QWidget* focus = QApplication::focusWidget();
      outcome.Failure = "Tab reached " +
                        (focus != nullptr ? focus->objectName().toStdString() : "nothing") +
                        ", not " + tabTarget->objectName().toStdString();
    }
  }
  if (outcome.Failure.empty()) {
    // Closing saves once more.
    window.Form->close();
    support::Settle();
    if (setup.Kind != TSetup::TKind::Folder &&
        SettingsBytes() !=
            QByteArray(ui::CalcState.Formula == calc::kFormulaWmo ? "0\r\n" : "1\r\n")) {
      outcome.FailedAt = static_cast<int>(actions.size());
      outcome.Failure = "after closing, the settings file does not hold the formula choice";
    }
  }
  delete ui::MainWindow->Form;
  if (outcome.Failure.empty()) {
    // The next start reads the choice back (a folder in the file's place: the default).
    const calc::TFormulaChoice saved =
        setup.Kind == TSetup::TKind::Folder ? calc::kFormulaGoffGratch : ui::CalcState.Formula;
    ui::CalcState = calc::TCalcState{};
    ui::CreateMainWindow();
    if (ui::CalcState.Formula != saved ||
        ui::MainWindow->WmoRadio->Checked() != (saved == calc::kFormulaWmo)) {
      outcome.FailedAt = static_cast<int>(actions.size());
      outcome.Failure = "the next start does not read the saved formula choice";
    }
    delete ui::MainWindow->Form;
  }
  QDir::setCurrent(previous);
  return outcome;
}

bool Fails(const std::vector<TAction>& actions, const TSetup& setup) {
  return !Run(actions, setup).Failure.empty();
}

// Cuts the failing actions down (delta debugging): drops ever smaller runs of actions while the
// rest still fails, then single actions, within kShrinkRuns replays.
std::vector<TAction> Shrink(std::vector<TAction> actions, const TSetup& setup) {
  int runs = 0;
  std::size_t parts = 2;
  while (actions.size() >= 2 && runs < kShrinkRuns) {
    const std::size_t size = actions.size();
    const std::size_t chunk = (size + parts - 1) / parts;
    bool cut = false;
    for (std::size_t start = 0; start < size && runs < kShrinkRuns; start += chunk) {
      std::vector<TAction> rest(actions.begin(), actions.begin() + static_cast<long>(start));
      rest.insert(rest.end(), actions.begin() + static_cast<long>(std::min(size, start + chunk)),
                  actions.end());
      ++runs;
      if (Fails(rest, setup)) {
        actions = std::move(rest);
        parts = std::max<std::size_t>(parts - 1, 2);
        cut = true;
        break;
      }
    }
    if (!cut) {
      if (chunk == 1) break;
      parts = std::min(parts * 2, actions.size());
    }
  }
  return actions;
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void randomActions_data();
  void randomActions();
};

void MonkeyTest::randomActions_data() {
  QTest::addColumn<quint64>("seed");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QByteArray>("bytes");
  if (const char* seed = std::getenv("HUMIX_MONKEY_SEED")) {
    QTest::newRow("chosen seed") << static_cast<quint64>(std::strtoull(seed, nullptr, 10))
                                 << static_cast<int>(TSetup::TKind::None) << QByteArray();
    return;
  }
  QTest::newRow("seed 1, no settings file")
      << quint64{1} << static_cast<int>(TSetup::TKind::None) << QByteArray();
  QTest::newRow("seed 2, the WMO formulas saved")
      << quint64{2} << static_cast<int>(TSetup::TKind::File) << QByteArray("0\r\n");
  QTest::newRow("seed 3, the Goff-Gratch formulas saved")
      << quint64{3} << static_cast<int>(TSetup::TKind::File) << QByteArray("1\r\n");
  QTest::newRow("seed 4, a folder in the settings file's place")
      << quint64{4} << static_cast<int>(TSetup::TKind::Folder) << QByteArray();
}

void MonkeyTest::randomActions() {
  QFETCH(quint64, seed);
  QFETCH(int, kind);
  QFETCH(QByteArray, bytes);
  const TSetup setup{static_cast<TSetup::TKind>(kind), bytes};
  const bool alone = std::getenv("HUMIX_MONKEY_SEED") != nullptr;
  const int count = alone ? TotalActions() : TotalActions() / 4;

  const std::vector<TAction> actions = DrawActions(seed, count);
  const TOutcome outcome = Run(actions, setup);
  std::size_t reachedNothing = 0;
  std::size_t tabsWithoutFocus = 0;
  for (const std::string& done : outcome.Done) {
    reachedNothing += done == "nothing" ? 1 : 0;
    tabsWithoutFocus += done.ends_with("from no focus") ? 1 : 0;
  }
  std::printf(
      "seed %llu: %zu actions run (%zu found no visible control, %zu Tabs without focus), "
      "decimal separator \"%s\"\n",
      static_cast<unsigned long long>(seed), outcome.Done.size(), reachedNothing, tabsWithoutFocus,
      ui::DecimalSeparator.c_str());
  if (outcome.Failure.empty()) return;

  const std::vector<TAction> failing(
      actions.begin(),
      actions.begin() + std::min<long>(outcome.FailedAt + 1, static_cast<long>(actions.size())));
  const std::vector<TAction> shortest = Shrink(failing, setup);
  const TOutcome replay = Run(shortest, setup);
  std::string report = "seed " + std::to_string(seed) + " fails after action " +
                       std::to_string(outcome.FailedAt + 1) + ": " + outcome.Failure +
                       "\nshortest action list found (" + std::to_string(shortest.size()) +
                       " actions), failing with: " + replay.Failure + "\n";
  for (std::size_t i = 0; i < replay.Done.size(); ++i) {
    report += "  " + std::to_string(i + 1) + ". " + replay.Done[i] + "\n";
  }
  std::fputs(report.c_str(), stdout);
  QFAIL(report.c_str());
}

}  // namespace humix::monkey

QTEST_MAIN(humix::monkey::MonkeyTest)
#include "monkey_test.moc"
