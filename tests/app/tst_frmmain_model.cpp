// SPDX-License-Identifier: GPL-3.0-or-later
// The window against a reference model of what a user can observe, under long random sequences
// of input. Set VADELUME_MODEL_SEED to replay one seed.

#include "window.h"

#include "qtext.h"
#include "texts.h"

#include <QApplication>

#include <optional>
#include <random>
#include <vector>

namespace {

// Plays random games on the real window and on a small model of the rules, and compares the two
// after every event. randomGame() makes a sequence from the seeded generator, and Driver delivers
// it to a new window and to a new Model until they differ, the game ends or the events run out. A
// difference is cut down by shrink(), which replays shorter sequences through the same Driver, and
// is then reported with both views. Replaying works because no state outlives a run.
enum class Event {
    RegistrarMouse,
    RegistrarSpace,
    RegistrarEnter,
    RegistrarKeypadEnter,
    RegistrarAlt,
    SysMouse,
    SysSpace,
    SysEnter,
    SysKeypadEnter,
    SysAlt,
    Tick,
    CloseBox
};

// The switch has no default, so a compiler can warn when a new event lacks a name.
const char *nameOf(Event event)
{
    switch (event) {
    case Event::RegistrarMouse:
        return "click cmdRegistrar";
    case Event::RegistrarSpace:
        return "space on cmdRegistrar";
    case Event::RegistrarEnter:
        return "enter on cmdRegistrar";
    case Event::RegistrarKeypadEnter:
        return "keypad enter on cmdRegistrar";
    case Event::RegistrarAlt:
        return "alt+accelerator of cmdRegistrar";
    case Event::SysMouse:
        return "click cmdSys";
    case Event::SysSpace:
        return "space on cmdSys";
    case Event::SysEnter:
        return "enter on cmdSys";
    case Event::SysKeypadEnter:
        return "keypad enter on cmdSys";
    case Event::SysAlt:
        return "alt+accelerator of cmdSys";
    case Event::Tick:
        return "tick";
    case Event::CloseBox:
        return "close box";
    }
    return "?";
}

// False for Tick and CloseBox too, not just for the cmdSys events. Callers have to deal with those
// two themselves.
bool onRegistrar(Event event)
{
    return event == Event::RegistrarMouse || event == Event::RegistrarSpace ||
           event == Event::RegistrarEnter || event == Event::RegistrarKeypadEnter ||
           event == Event::RegistrarAlt;
}

// Both sides are brought into this form, the window by observe() and the model as its shown
// member, so that one comparison covers everything.
struct Observed {
    QString title, text, registrar, sys;
    // The defaults matter to Model, which starts its view from the four strings alone: idle and
    // not ended.
    bool ticking = false;
    bool ended = false;
    bool operator==(const Observed &) const = default;
};

// The text comes last and is cut to 40 characters. The comparison itself uses all of it, so two
// views can print alike and still differ.
QString describe(const Observed &o)
{
    return QStringLiteral("title=%1 | registrar=%2 | sys=%3 | %4 | %5 | text=%6")
        .arg(o.title, o.registrar, o.sys, o.ticking ? "ticking" : "idle",
             o.ended ? "ended" : "running", o.text.left(40));
}

// The rules of the game, written out again from the player's side.
class Model
{
public:
    Observed shown{QStringLiteral("Vadelume"), qtext(game::texts::kWelcome),
                   QStringLiteral("&Começar"), QStringLiteral("Avançar >")};

    void apply(Event event)
    {
        // The end is final: no later event changes the view.
        if (shown.ended)
            return;
        if (event == Event::Tick) {
            // Ticks count only during a draw, which matches deliver(), where a stopped timer is
            // not fired.
            ticks += shown.ticking ? 1 : 0;
        } else if (event == Event::CloseBox) {
            shown.ended = true;
            shown.ticking = false;
        } else if (onRegistrar(event)) {
            pressRegistrar();
        } else {
            pressSys(event);
        }
    }

private:
    long long ticks = 0;
    // Also the index of the next mark, so it has to stay below 8 on entry to a registration. The
    // eighth mark stops the ticking, and the next press then starts a draw and resets it to 0.
    int registered = 0;
    int marks[8] = {};
    // Stays at 3 or below: the third page turns the caption into "&Sair", and from then on a press
    // ends the game.
    int pagesShown = 0;

    // Both captions of cmdRegistrar carry an accelerator, so every way of pressing it counts.
    void pressRegistrar()
    {
        // Not ticking means that no draw is under way, whether before the first or after an
        // answer. The title is left alone, so a later draw keeps the answer's title. Starting from
        // the introduction also arms the exit, and pages not yet read can no longer be reached.
        if (!shown.ticking) {
            // Counting starts at 1, so a mark made before the first tick is odd and gives 1; after
            // one tick the count is 2 and the mark is 2.
            ticks = 1;
            registered = 0;
            shown.ticking = true;
            shown.registrar = QStringLiteral("&Registrar");
            shown.sys = QStringLiteral("&Sair");
            shown.text = qtext(game::texts::kPrompt);
            return;
        }
        marks[registered++] = ticks % 2 == 1 ? 1 : 2;
        if (registered < 8)
            return;
        // The eighth mark ends the draw. The caption of cmdSys is not reset and stays "&Sair".
        shown.ticking = false;
        shown.registrar = QStringLiteral("&Começar");
        shown.title = QStringLiteral("Resposta a sua pergunta");
        shown.text = answer();
    }

    void pressSys(Event event)
    {
        // "Avançar >" has no accelerator: Alt+S reaches nothing until the exit is armed.
        if (event == Event::SysAlt && shown.sys != QStringLiteral("&Sair"))
            return;
        // The caption doubles as the state: it alone decides whether a press ends the game or
        // turns a page.
        if (shown.sys == QStringLiteral("&Sair")) {
            shown.ended = true;
            shown.ticking = false;
            return;
        }
        ++pagesShown;
        shown.text = qtext(game::texts::kIntroPages[pagesShown - 1]);
        if (pagesShown == 3)
            shown.sys = QStringLiteral("&Sair");
    }

    // Works the figure out separately from ComputeFigureKey. Marks 1, 1, 1, 1, 2, 1, 1, 1 pair up
    // as 1 + 2 = 3 for the first line and 1 + 1 = 2 for the others, giving 1222.
    QString answer() const
    {
        std::string key;
        for (int line = 0; line < 4; ++line)
            key += (marks[line] + marks[line + 4]) % 2 == 1 ? '1' : '2';
        return answerFor(key.c_str());
    }
};

// Drives a fresh window through the events and returns the index of the first event after which
// it differs from the model, with both views.
struct Divergence {
    // An index into the sequence that was run, so at + 1 events are needed to reproduce the
    // difference.
    std::size_t at;
    Observed real, model;
};

struct Run {
    // Empty when window and model agreed up to the exit or the last event.
    std::optional<Divergence> divergence;
    std::size_t delivered = 0; // a game ends at its exit; what follows is never delivered
};

class Driver
{
public:
    Run run(const std::vector<Event> &events)
    {
        Window w;
        w.showActive();
        // Without the focus, key presses could miss the buttons and look like differences in the
        // rules. qFatal() stops the whole program, not just the current seed.
        if (!QApplication::focusWidget())
            qFatal("the window did not take the focus");
        Model model;
        for (std::size_t i = 0; i < events.size(); ++i) {
            deliver(w, events[i]);
            model.apply(events[i]);
            // Looking after every event, not just at the end, is what makes the index the first
            // point of difference.
            const Observed real = observe(w);
            if (!(real == model.shown))
                return {Divergence{i, real, model.shown}, i + 1};
            // Checked after the comparison, so the view at the exit is compared as well.
            if (real.ended)
                return {std::nullopt, i + 1};
        }
        return {std::nullopt, events.size()};
    }

private:
    static Observed observe(const Window &w)
    {
        // The order is that of Observed's members; the four strings could be swapped without a
        // compiler error.
        return {w.title()->text(), w.text()->text(),      w.registrar()->text(),
                w.sys()->text(),   w.timer()->isActive(), w.endCalls > 0};
    }

    static void deliver(const Window &w, Event event)
    {
        // Tick and CloseBox get cmdSys here but do not use it.
        QPushButton *button = onRegistrar(event) ? w.registrar() : w.sys();
        switch (event) {
        case Event::RegistrarMouse:
        case Event::SysMouse:
            w.press(button, Input::Mouse);
            break;
        case Event::RegistrarSpace:
        case Event::SysSpace:
            w.press(button, Input::Space);
            break;
        case Event::RegistrarEnter:
        case Event::SysEnter:
            w.press(button, Input::Enter);
            break;
        case Event::RegistrarKeypadEnter:
        case Event::SysKeypadEnter:
            w.press(button, Input::KeypadEnter);
            break;
        case Event::RegistrarAlt:
            w.press(button, Input::Accelerator);
            break;
        case Event::SysAlt:
            // Alt+S whatever cmdSys reads: under "Avançar >" it must reach nothing.
            w.typeAccelerator('s');
            break;
        // The window's own timer is asked, not the model. The two agreed after the previous event,
        // so both count the tick or neither does.
        case Event::Tick:
            // The timer only fires while it runs.
            if (w.timer()->isActive())
                w.tick();
            break;
        case Event::CloseBox:
            w.form->close();
            break;
        }
    }
};

// Deletes what it can from a failing sequence while it still fails, chunks first, then events.
std::vector<Event> shrink(Driver &driver, std::vector<Event> failing)
{
    // Nine events are tried in chunks of 4, 2 and 1. Halving 1 gives 0, which ends the loop, and a
    // single event is returned as it is.
    for (std::size_t chunk = failing.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= failing.size();) {
            std::vector<Event> candidate = failing;
            candidate.erase(candidate.begin() + std::ptrdiff_t(start),
                            candidate.begin() + std::ptrdiff_t(start + chunk));
            // Any difference counts, even one other than the first found. Events after it are cut
            // off, so the sequence always ends with the event that shows it.
            if (const auto d = driver.run(candidate).divergence) {
                candidate.resize(d->at + 1);
                failing = candidate;
            } else {
                // Moves on only when the chunk was needed. After a deletion the following events
                // have slid into this position and are tried next, so each turn either shortens
                // the sequence or advances.
                start += chunk;
            }
        }
    }
    return failing;
}

// One game: a random mix whose density changes from game to game, from bursts of presses to
// long stretches of ticks. cmdSys is pressed less often, so that draws get played through.
std::vector<Event> randomGame(std::mt19937_64 &random, std::size_t length)
{
    // The order and number of draws from the generator decide what a seed plays; changing them
    // changes every game of that seed.
    const double tickShare = std::uniform_real_distribution<double>(0.05, 0.9)(random);
    const double sysShare = std::uniform_real_distribution<double>(0.005, 0.1)(random);
    const double closeShare = 0.002;
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    constexpr std::array registrar{Event::RegistrarMouse, Event::RegistrarSpace,
                                   Event::RegistrarEnter, Event::RegistrarKeypadEnter,
                                   Event::RegistrarAlt};
    constexpr std::array sys{Event::SysMouse, Event::SysSpace, Event::SysEnter,
                             Event::SysKeypadEnter, Event::SysAlt};
    // One distribution picks from both arrays, so they have to keep the same length.
    std::uniform_int_distribution<std::size_t> way(0, registrar.size() - 1);

    std::vector<Event> events;
    events.reserve(length);
    while (events.size() < length) {
        // The shares are thresholds on one roll. With tickShare 0.5 and sysShare 0.05, a roll
        // below 0.002 closes the window, one below 0.5 is a tick, one below 0.55 presses cmdSys,
        // and the rest press cmdRegistrar.
        const double r = roll(random);
        if (r < closeShare)
            events.push_back(Event::CloseBox);
        else if (r < tickShare)
            events.push_back(Event::Tick);
        else if (r < tickShare + sysShare)
            events.push_back(sys.at(way(random)));
        else
            events.push_back(registrar.at(way(random)));
    }
    return events;
}

} // namespace

class tst_frmMainModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesTheModel_data();
    void matchesTheModel();
};

namespace {
// The handler that was in place before this test's own; initTestCase() sets it before any game is
// played.
QtMessageHandler testlibHandler = nullptr;

// Alt+S while cmdSys reads "Avançar >" reaches no widget, and offscreen windows cannot be raised:
// both are expected here, hundreds of times a run.
void dropExpectedNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Keyboard event not accepted")) ||
        message.contains(QLatin1String("does not support raise()")))
        return;
    // Everything else goes on to the previous handler, so other warnings still reach the test log.
    testlibHandler(type, context, message);
}
} // namespace

void tst_frmMainModel::initTestCase()
{
    testlibHandler = qInstallMessageHandler(dropExpectedNoise);
}

void tst_frmMainModel::matchesTheModel_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    // A replay runs one row in place of the five fixed seeds. Text that is not a number converts
    // to seed 0.
    if (const QByteArray replay = qgetenv("VADELUME_MODEL_SEED"); !replay.isEmpty()) {
        QTest::newRow("replay") << replay.toULongLong() << VADELUME_MODEL_EVENTS;
        return;
    }
    for (const quint64 seed : {20261218ULL, 1ULL, 42ULL, 777ULL, 31337ULL})
        QTest::addRow("seed %llu", seed) << seed << VADELUME_MODEL_EVENTS;
}

void tst_frmMainModel::matchesTheModel()
{
    QFETCH(quint64, seed);
    QFETCH(int, events);
    qInfo("seed %llu (replay with VADELUME_MODEL_SEED=%llu)", seed, seed);

    // The standard leaves the distributions' algorithms to the library, so a seed is only sure to
    // give the same games with the same standard library.
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::size_t> gameLength(1, 400);
    Driver driver;
    int played = 0;
    int games = 0;
    // Every game delivers at least one event, so the loop ends. Games are not cut short at the
    // total: with up to 400 events each, the last can go over it by as many as 399.
    while (played < events) {
        const std::vector<Event> game = randomGame(random, gameLength(random));
        const Run run = driver.run(game);
        if (const auto &divergence = run.divergence) {
            std::vector<Event> failing(game.begin(),
                                       game.begin() + std::ptrdiff_t(divergence->at + 1));
            failing = shrink(driver, failing);
            // Runs the shortened sequence once more to get the two views that belong to it; those
            // of the original game may differ.
            const auto shown = driver.run(failing).divergence;
            QString steps;
            for (std::size_t i = 0; i < failing.size(); ++i)
                steps += QStringLiteral("\n  %1. %2").arg(i + 1).arg(nameOf(failing[i]));
            QFAIL(qPrintable(QStringLiteral("game %1 of seed %2 diverges; shortest sequence:%3"
                                            "\n  window: %4\n  model:  %5")
                                 .arg(games)
                                 .arg(seed)
                                 .arg(steps, describe(shown->real), describe(shown->model))));
        }
        // Counts what was delivered, not what was generated, since a game that exits early leaves
        // the rest of its events unused.
        played += int(run.delivered);
        ++games;
    }
    qInfo("%d events in %d games", played, games);
}

QTEST_MAIN(tst_frmMainModel)
#include "tst_frmmain_model.moc"
