// SPDX-License-Identifier: GPL-3.0-or-later
#include "window.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>

namespace {

// Puts the real window through a game, from the welcome through one or more draws to the exit, and
// compares what it shows with expected values. Each test makes its own Window, which gives access
// to the controls, presses them and steps the timer, so no state passes between tests. One press
// of cmdRegistrar starts a draw and eight more record marks from the parity of the tick count, so
// an answer takes nine presses. Tests that send keys or check the focus call showActive() first.
// The fixed texts are literals, so a change of wording has to be made here too.
const QString kWelcome = QStringLiteral(
    "Antes de começar o jogo existe algumas informações que você deve ter. Clique em Avançar para "
    "vê-las juntamente com as intruções do jogo.\r\n\r\nCaso deseje ir direto ao jogo clique em "
    "Começar.\r\n\r\nResumo das instruções: faça uma pergunta mentalmente, clique em começar e "
    "pensando nela clique no botão registrar várias vezes quando achar que deve.");
const QString kPrompt = QStringLiteral("Concentre-se na sua pergunta e expontaneamente aperte "
                                       "várias vezes o botão Registrar.");
const QString kAnswerTitle = QStringLiteral("Resposta a sua pergunta");

// What the window shows that the user can see; the first seven registrations leave it alone.
struct Screen {
    QString title, text, registrar, sys;
    bool ticking;
    bool operator==(const Screen &) const = default;
};

// The values follow the order of Screen's members. Four of them are strings, so the compiler would
// not notice two that were swapped.
Screen screenOf(const Window &w)
{
    return {w.title()->text(), w.text()->text(), w.registrar()->text(), w.sys()->text(),
            w.timer()->isActive()};
}

// QCOMPARE finds this overload through the argument's namespace and frees the returned string
// itself. The text is cut to 30 characters for the message only: two screens printed alike can
// still differ further on. The strings go into one arg() call, so a percent sign inside a caption
// is not taken for a placeholder.
char *toString(const Screen &s)
{
    return QTest::toString(
        QStringLiteral("{%1 | %2 | %3 | %4 | %5}")
            .arg(s.title, s.text.left(30), s.registrar, s.sys,
                 s.ticking ? QStringLiteral("ticking") : QStringLiteral("idle")));
}

} // namespace

class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheWelcome();
    void placesEachControl_data();
    void placesEachControl();
    void isAFixedWindowWithCaptionAndCloseBox();
    void showsTheIcon();
    void opensCentredWithFocusOnTheStartButton();
    void drawGoesThroughItsStates();
    void answersFromTheTickParity_data();
    void answersFromTheTickParity();
    void drawsFollowOneAnother();
    void everyPressCounts_data();
    void everyPressCounts();
    void enterHeldDownIsOnePress();
    void enterWithAModifierIsNoPress();
    void focusedButtonShowsItsFocus();
    void exitButtonEndsTheGameMidDraw();
    void closeBoxEndsTheGameMidDraw();
    void screenReadersSeeTheWindow();
};

void tst_frmMain::startsWithTheWelcome()
{
    Window w;
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Vadelume"));
    QCOMPARE(w.title()->text(), QStringLiteral("Vadelume"));
    QCOMPARE(w.text()->text(), kWelcome);
    QCOMPARE(w.registrar()->text(), QStringLiteral("&Começar"));
    QCOMPARE(w.sys()->text(), QStringLiteral("Avançar >"));
    QVERIFY(!w.timer()->isActive());
    // The other tests step the timer by hand with tick(), so this is the only check here of how
    // long a tick lasts.
    QCOMPARE(w.timer()->interval(), 500);
    QCOMPARE(w.timer()->timerType(), Qt::PreciseTimer);

    // QFontInfo describes the font the platform matched, while font() is the one requested. The
    // weight is read from the request, so that check does not depend on the fonts installed.
    const QFontInfo title(w.title()->font());
    QCOMPARE(title.style(), QFont::StyleNormal);
    QCOMPARE(w.title()->font().weight(), QFont::Normal);
    QVERIFY(!title.underline() && !title.strikeOut());
}

void tst_frmMain::placesEachControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Rectangles are x, y, width and height inside the form. The right edges line up: labTexto
    // ends at 168 + 217 = 385 and cmdSys at 304 + 81 = 385, which leaves 8 pixels of the form's
    // width of 393.
    QTest::newRow("labTítulo") << QStringLiteral("labTítulo") << QRect(168, 8, 194, 24);
    QTest::newRow("labTexto") << QStringLiteral("labTexto") << QRect(168, 40, 217, 185);
    QTest::newRow("cmdRegistrar") << QStringLiteral("cmdRegistrar") << QRect(216, 232, 81, 25);
    QTest::newRow("cmdSys") << QStringLiteral("cmdSys") << QRect(304, 232, 81, 25);
    QTest::newRow("ImageLogo") << QStringLiteral("ImageLogo") << QRect(8, 8, 148, 247);
}

void tst_frmMain::placesEachControl()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    Window w;
    auto *control = w.form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
    // findChild() also searches nested children, and geometry is relative to the parent. Only a
    // direct child of the form proves that the rectangle is a position in the form.
    QCOMPARE(control->parentWidget(), w.form.get());
}

// A normal window, which desktops list in the taskbar and Alt+Tab; on Windows, a tool window
// that asks to be listed.
void tst_frmMain::isAFixedWindowWithCaptionAndCloseBox()
{
    Window w;
    const Qt::WindowFlags flags = w.form->windowFlags();
#ifdef Q_OS_WIN
    // Window types share bits with one another, so the type is masked out and compared whole;
    // testFlag() would not tell them apart.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
#else
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
#endif
    // Without this hint Qt may add its default title bar buttons, and the hints checked below
    // would not settle what the caption holds.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // An equal minimum and maximum are what keep the user from resizing the window.
    QCOMPARE(w.form->minimumSize(), QSize(393, 264));
    QCOMPARE(w.form->maximumSize(), QSize(393, 264));
}

void tst_frmMain::showsTheIcon()
{
    Window w;
    const QList<QSize> iconSizes = w.form->windowIcon().availableSizes();
    // The list is compared in order and in full, so an added icon size fails here as well. The
    // extra parentheses keep the commas from splitting the macro's arguments.
    QCOMPARE(iconSizes, (QList<QSize>{{16, 16}, {32, 32}}));
    // The picture has the size of the ImageLogo rectangle, so scaling its contents leaves it pixel
    // for pixel at this size.
    QCOMPARE(w.logo()->pixmap().size(), QSize(148, 247));
    QVERIFY(w.logo()->hasScaledContents());
}

void tst_frmMain::opensCentredWithFocusOnTheStartButton()
{
    Window w;
    w.showActive();
    const QPoint centre = w.form->screen()->availableGeometry().center();
    // QRect::center() rounds to whole pixels, so a centred frame can lie one pixel off. The
    // Manhattan length adds both directions: one pixel off in x or in y passes, one in each does
    // not.
    QVERIFY2((w.form->frameGeometry().center() - centre).manhattanLength() <= 1,
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(w.form->frameGeometry().x())
                            .arg(w.form->frameGeometry().y())
                            .arg(w.form->frameGeometry().width())
                            .arg(w.form->frameGeometry().height())));
    QCOMPARE(QApplication::focusWidget(), w.registrar());
    // Tab goes straight from cmdRegistrar to cmdSys, with no other widget between them.
    QCOMPARE(w.registrar()->nextInFocusChain(), w.sys());
}

void tst_frmMain::drawGoesThroughItsStates()
{
    Window w;
    w.clickRegistrar();
    const Screen drawing{QStringLiteral("Vadelume"), kPrompt, QStringLiteral("&Registrar"),
                         QStringLiteral("&Sair"), true};
    QCOMPARE(screenOf(w), drawing);

    // The click comes before the tick, so mark n is taken at count n: the first at 1 is odd, the
    // second at 2 is even. The seventh tick brings the count to 8 for the last mark, which is
    // taken below.
    for (int mark = 1; mark <= 7; ++mark) {
        w.clickRegistrar();
        w.tick();
        QCOMPARE(screenOf(w), drawing);
    }
    w.clickRegistrar();
    // Marks 1, 2, 1, 2, 1, 2, 1, 2: every line pairs two alike.
    QCOMPARE(screenOf(w), (Screen{kAnswerTitle, answerFor("2222"), QStringLiteral("&Começar"),
                                  QStringLiteral("&Sair"), false}));
    QCOMPARE(w.endCalls, 0);
}

void tst_frmMain::answersFromTheTickParity_data()
{
    // Ticks that pass before each of the eight registrations, and the figure they lead to.
    QTest::addColumn<QList<int>>("ticksBefore");
    QTest::addColumn<QString>("figure");
    // The count starts at 1 with the draw. With no ticks all eight marks are 1, and each line adds
    // 1 + 1 = 2, which is even and gives 2.
    QTest::newRow("all in the first half second") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << "2222";
    QTest::newRow("second four in an even tick") << QList<int>{0, 0, 0, 0, 1, 0, 0, 0} << "1111";
    QTest::newRow("only the last in an even tick") << QList<int>{0, 0, 0, 0, 0, 0, 0, 1} << "2221";
    // The counts are 2, 3, 3, 3, 4, 4, 4, 4 and the marks 2, 1, 1, 1, 2, 2, 2, 2. The lines add up
    // to 4, 3, 3, 3, hence 2111.
    QTest::newRow("first even, then two ticks") << QList<int>{1, 1, 0, 0, 1, 0, 0, 0} << "2111";
    QTest::newRow("a tick before each") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1} << "2222";
    // The counts are 8, 8, 10, 11, 11, 14, 18, 23 and the marks 2, 2, 2, 1, 1, 2, 2, 1. The lines
    // add up to 3, 4, 4, 2, hence 1222.
    QTest::newRow("many ticks keep only parity") << QList<int>{7, 0, 2, 1, 0, 3, 4, 5} << "1222";
}

void tst_frmMain::answersFromTheTickParity()
{
    QFETCH(QList<int>, ticksBefore);
    QFETCH(QString, figure);
    Window w;
    // This press only starts the draw and records no mark; the eight marks come from the loop.
    w.clickRegistrar();
    for (int ticks : ticksBefore) {
        for (int t = 0; t < ticks; ++t)
            w.tick();
        w.clickRegistrar();
    }
    QCOMPARE(w.text()->text(), answerFor(figure.toLatin1().constData()));
}

void tst_frmMain::drawsFollowOneAnother()
{
    Window w;
    w.clickRegistrar();
    w.tick(); // the first draw ends on an even count
    for (int mark = 0; mark < 8; ++mark)
        w.clickRegistrar();
    QCOMPARE(w.text()->text(), answerFor("2222"));

    // A new start counts from one again and needs eight registrations of its own.
    w.clickRegistrar();
    // Starting again replaces the text and the caption but leaves the answer's title in place,
    // unlike the first draw, which runs under the opening title.
    QCOMPARE(screenOf(w), (Screen{kAnswerTitle, kPrompt, QStringLiteral("&Registrar"),
                                  QStringLiteral("&Sair"), true}));
    for (int mark = 0; mark < 4; ++mark)
        w.clickRegistrar();
    w.tick();
    for (int mark = 0; mark < 3; ++mark)
        w.clickRegistrar();
    // Seven marks are in and the prompt still stands, so marks of the first draw are not counted
    // towards the second. The eighth completes 1, 1, 1, 1, 2, 2, 2, 2, where every line adds up to
    // 3.
    QCOMPARE(w.text()->text(), kPrompt);
    w.clickRegistrar();
    QCOMPARE(w.text()->text(), answerFor("1111"));
    QCOMPARE(w.title()->text(), kAnswerTitle);
}

void tst_frmMain::everyPressCounts_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("mouse") << Input::Mouse;
    QTest::newRow("space on the focused button") << Input::Space;
    QTest::newRow("enter on the focused button") << Input::Enter;
    QTest::newRow("keypad enter on the focused button") << Input::KeypadEnter;
    QTest::newRow("alt and the accelerator") << Input::Accelerator;
}

void tst_frmMain::everyPressCounts()
{
    QFETCH(Input, input);
    Window w;
    w.showActive();
    // The first press starts the draw, so the eight in the loop are all marks. No tick comes
    // between them, and the figure is 2222.
    w.press(w.registrar(), input);
    QCOMPARE(w.registrar()->text(), QStringLiteral("&Registrar"));
    // Eight presses in a row, none of them lost to a click animation.
    for (int mark = 0; mark < 8; ++mark)
        w.press(w.registrar(), input);
    QCOMPARE(w.text()->text(), answerFor("2222"));
    QCOMPARE(w.endCalls, 0);

    // The draw has turned the caption of cmdSys into "&Sair", so the accelerator row has a key to
    // type and one press ends the game. Under the opening caption "Avançar >" it would have none.
    w.press(w.sys(), input);
    QCOMPARE(w.endCalls, 1);
}

// A held key repeats its press; the button takes it once, as it takes a held Space.
void tst_frmMain::enterHeldDownIsOnePress()
{
    Window w;
    w.showActive();
    QTest::keyPress(w.registrar(), Qt::Key_Return);
    // Eight repeats are exactly enough to finish a draw if each one counted: the caption would be
    // back at "&Começar" with an answer below the title. Finding "&Registrar" and the prompt shows
    // that only the first press was taken.
    for (int repeat = 0; repeat < 8; ++repeat) {
        // The last argument marks the event as an auto-repeat. sendEvent() delivers it at once,
        // before the key is released.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w.registrar(), &repeated);
    }
    QTest::keyRelease(w.registrar(), Qt::Key_Return);
    QCOMPARE(w.registrar()->text(), QStringLiteral("&Registrar"));
    QCOMPARE(w.text()->text(), kPrompt);
}

void tst_frmMain::enterWithAModifierIsNoPress()
{
    Window w;
    w.showActive();
    // Three presses are too few to finish a draw, so if even one were accepted the caption would
    // read "&Registrar" at the end.
    for (const Qt::KeyboardModifier modifier :
         {Qt::AltModifier, Qt::ControlModifier, Qt::ShiftModifier})
        QTest::keyClick(w.registrar(), Qt::Key_Return, modifier);
    QCOMPARE(w.registrar()->text(), QStringLiteral("&Começar"));
}

// The focused button is drawn apart from the other from the first frame on, and the mark follows
// the focus.
void tst_frmMain::focusedButtonShowsItsFocus()
{
    Window w;
    w.showActive();
    QCOMPARE(w.sys()->text(), QStringLiteral("Avançar >"));
    // The conversion drops the alpha channel, so that only visible colours are compared.
    auto look = [](QPushButton *button) {
        return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Same size and a caption each; their frames differ only by the focus.
    const QImage focusedStart = look(w.registrar()), plainSys = look(w.sys());
    // Each button is drawn once with the focus and once without, and compared with itself, so its
    // caption cannot cause the difference.
    w.sys()->setFocus(Qt::TabFocusReason);
    const QImage plainStart = look(w.registrar()), focusedSys = look(w.sys());
    QVERIFY(focusedStart != plainStart);
    QVERIFY(focusedSys != plainSys);
}

void tst_frmMain::exitButtonEndsTheGameMidDraw()
{
    Window w;
    w.showActive();
    // The first click starts the draw and the second records one mark, so the exit comes with the
    // timer running and seven marks outstanding.
    w.clickRegistrar();
    w.clickRegistrar();
    w.clickSys();
    QCOMPARE(w.endCalls, 1);
    QVERIFY(!w.timer()->isActive());

    // Nothing is handled after the end.
    const Screen atEnd = screenOf(w);
    w.clickRegistrar();
    w.clickSys();
    QCOMPARE(screenOf(w), atEnd);
    // The end is reported once, even though the exit button is clicked again.
    QCOMPARE(w.endCalls, 1);
}

void tst_frmMain::closeBoxEndsTheGameMidDraw()
{
    Window w;
    w.showActive();
    w.clickRegistrar();
    w.clickRegistrar();
    QVERIFY(w.form->close());
    QCOMPARE(w.endCalls, 1);
    QVERIFY(!w.timer()->isActive());
}

void tst_frmMain::screenReadersSeeTheWindow()
{
    Window w;
    auto text = [](QObject *object, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(object)->text(kind);
    };
    // Spoken, so spelt right, unlike the executable's description that tst_identity pins.
    QCOMPARE(text(w.form.get(), QAccessible::Description),
             QStringLiteral("Jogo de adivinhação por oráculo."));
    // The accessible name leaves out the ampersand that marks the accelerator in the caption.
    QCOMPARE(text(w.registrar(), QAccessible::Name), QStringLiteral("Começar"));
    QCOMPARE(text(w.sys(), QAccessible::Name), QStringLiteral("Avançar >"));
    QCOMPARE(text(w.title(), QAccessible::Name), QStringLiteral("Vadelume"));
    QCOMPARE(text(w.text(), QAccessible::Name), kWelcome);
    // The wording for the picture is left open; it only has to have some.
    QVERIFY(!text(w.logo(), QAccessible::Name).isEmpty());
    QVERIFY(!text(w.logo(), QAccessible::Description).isEmpty());
    // What is announced as the game goes is tst_announcer's.
    for (int mark = 0; mark < 9; ++mark)
        w.clickRegistrar();
    // Nine clicks without a tick are the start and eight odd marks, hence 2222. The label's
    // accessible name has to follow its text.
    QCOMPARE(text(w.text(), QAccessible::Name), answerFor("2222"));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it.
QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
