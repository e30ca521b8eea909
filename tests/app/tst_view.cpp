// SPDX-License-Identifier: GPL-3.0-or-later
// The window shows what the game's model says, after each kind of change the model tells.

#include "window.h"

#include "qtext.h"

// Each row pairs a function that acts on a fresh window with the stage those acts must leave the
// model in. The test shows the window, runs the acts and checks the stage before it compares the
// controls with the model. Without the stage check, a click that did nothing would pass, since
// window and model would still agree.
class tst_View : public QObject
{
    Q_OBJECT

private slots:
    void showsTheModelAfterEachChange_data();
    void showsTheModelAfterEachChange();
};

namespace {

using Acts = void (*)(const Window &);

// A failing QCOMPARE returns from this helper alone, not from its caller, so the test calls it
// last.
void showsWhatTheModelSays(const Window &w)
{
    const game::Game &model = w.form->model();
    QCOMPARE(w.title()->text(), qtext(model.title()));
    QCOMPARE(w.text()->text(), qtext(model.text()));
    QCOMPARE(w.registrar()->text(), qtext(model.firstCaption()));
    QCOMPARE(w.sys()->text(), qtext(model.secondCaption()));
    QCOMPARE(w.timer()->isActive(), model.ticking());
    // A count rather than a flag, so that an exit announced twice fails too.
    QCOMPARE(w.endCalls, model.ended() ? 1 : 0);
    QCOMPARE(w.form->isVisible(), !model.ended());
}

// The first click starts the draw and the next eight are its marks; the eighth brings the answer.
void draw(const Window &w)
{
    w.clickRegistrar();
    for (int mark = 0; mark < 8; ++mark) {
        w.tick();
        w.clickRegistrar();
    }
}

} // namespace

// QTest carries row values by metatype, so both types are declared before addColumn and QFETCH use
// them.
Q_DECLARE_METATYPE(Acts)
Q_DECLARE_METATYPE(game::Stage)

void tst_View::showsTheModelAfterEachChange_data()
{
    QTest::addColumn<Acts>("acts");
    QTest::addColumn<game::Stage>("stage");
    QTest::newRow("welcome") << Acts([](const Window &) {}) << game::Stage::Welcome;
    QTest::newRow("text: a page") << Acts([](const Window &w) { w.clickSys(); })
                                  << game::Stage::IntroPage;
    // The third page turns the second caption into Sair, so a fourth click would end the game.
    QTest::newRow("second caption: the last page") << Acts([](const Window &w) {
        for (int page = 0; page < 3; ++page)
            w.clickSys();
    }) << game::Stage::IntroPage;
    QTest::newRow("first caption and tick: a draw")
        << Acts([](const Window &w) { w.clickRegistrar(); }) << game::Stage::Drawing;
    // Seven marks leave the draw one short of its answer.
    QTest::newRow("nothing: marks") << Acts([](const Window &w) {
        w.clickRegistrar();
        for (int mark = 0; mark < 7; ++mark)
            w.clickRegistrar();
    }) << game::Stage::Drawing;
    QTest::newRow("title and text: the answer") << Acts(draw) << game::Stage::Answer;
    QTest::newRow("another draw") << Acts([](const Window &w) {
        draw(w);
        w.clickRegistrar();
    }) << game::Stage::Drawing;
    // Starting a draw puts Sair on the second button; without that click it would show a page.
    QTest::newRow("ended by Sair") << Acts([](const Window &w) {
        w.clickRegistrar();
        w.clickSys();
    }) << game::Stage::Ended;
    QTest::newRow("ended by the close box")
        << Acts([](const Window &w) { w.form->close(); }) << game::Stage::Ended;
}

void tst_View::showsTheModelAfterEachChange()
{
    QFETCH(Acts, acts);
    QFETCH(game::Stage, stage);
    Window w;
    w.showActive();
    acts(w);
    QCOMPARE(w.form->model().stage(), stage);
    showsWhatTheModelSays(w);
}

QTEST_MAIN(tst_View)
#include "tst_view.moc"
