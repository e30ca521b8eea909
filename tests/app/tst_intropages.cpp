// SPDX-License-Identifier: GPL-3.0-or-later
#include "window.h"

namespace {

// The introduction is clicked through with cmdSys, checking the page text and the button's caption
// after each click. Three clicks show the three pages, the third also turns the button into the
// exit, and a fourth ends the game. Other cases start a draw before the pages are used up and
// expect the exit to be armed at once. Pages one and three are compared in full, so spelling,
// double spaces and line breaks all count.
const QString kPage1 = QStringLiteral(
    "Intruções do Jogo: este é um jogo de  advinhação, você deve fazer uma pergunta mentalmente e "
    "então clicar no botão começar. Após isto feito o nome do botão começar se transformará em "
    "Registrar. Aleatóriamente por enquanto que pensa na sua pergunta clique em neste botão. "
    "Serão precisos 8 cliques.\r\n\r\n(... informações sobre o histórico clique em avançar...)");
const QString kPage3 = QStringLiteral(
    "A palavra Geomancia é de origem grega e significa advinhação da terra, por motivos da forma "
    "original deste jogo. Para maiores informações de como este jogo funciona por favor ver "
    "arquivo Readme.");

// Counts a character outside the basic plane once, where QString::size() would count two units.
qsizetype codePoints(const QString &text)
{
    return text.toUcs4().size();
}

// A failed check returns from this helper only; the failure is recorded, but the calling test goes
// on to its next line.
void checkPagingLeftTheRestAlone(const Window &w)
{
    QCOMPARE(w.title()->text(), QStringLiteral("Vadelume"));
    QCOMPARE(w.registrar()->text(), QStringLiteral("&Começar"));
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(w.endCalls, 0);
}

} // namespace

class tst_IntroPages : public QObject
{
    Q_OBJECT

private slots:
    void pagesFollowOneAnotherThenExit();
    void secondPageCautionsInOneParagraph();
    void drawFromAPageArmsTheExit_data();
    void drawFromAPageArmsTheExit();
};

void tst_IntroPages::pagesFollowOneAnotherThenExit()
{
    Window w;
    w.clickSys();
    QCOMPARE(w.text()->text(), kPage1);
    QCOMPARE(w.sys()->text(), QStringLiteral("Avançar >"));
    checkPagingLeftTheRestAlone(w);

    w.clickSys();
    // Only the opening is checked here; secondPageCautionsInOneParagraph looks at the rest.
    QVERIFY(w.text()->text().startsWith(QStringLiteral("Como todo oráculo")));
    QCOMPARE(w.sys()->text(), QStringLiteral("Avançar >"));
    checkPagingLeftTheRestAlone(w);

    w.clickSys();
    QCOMPARE(w.text()->text(), kPage3);
    QCOMPARE(w.sys()->text(), QStringLiteral("&Sair"));
    checkPagingLeftTheRestAlone(w);

    w.clickSys();
    QCOMPARE(w.endCalls, 1);
    QCOMPARE(w.text()->text(), kPage3);
}

void tst_IntroPages::secondPageCautionsInOneParagraph()
{
    Window w;
    w.clickSys();
    w.clickSys();
    const QString page = w.text()->text();
    // Length, opening and ending together pin the page down without repeating its whole text.
    QCOMPARE(codePoints(page), 577);
    QVERIFY(page.startsWith(QStringLiteral(
        "Como todo oráculo a Geomancia, nome original deste jogo, deve ser usado com cuidado. ")));
    QVERIFY(page.endsWith(QStringLiteral("(...Avançar...)")));
    QVERIFY(!page.contains(QLatin1Char('\r')) && !page.contains(QLatin1Char('\n')));
}

void tst_IntroPages::drawFromAPageArmsTheExit_data()
{
    QTest::addColumn<int>("pagesSeen");
    // There is no row for three pages, since by then the button already reads "&Sair" and the draw
    // would have nothing to arm.
    QTest::newRow("from the welcome") << 0;
    QTest::newRow("after one page") << 1;
    QTest::newRow("after two pages") << 2;
}

void tst_IntroPages::drawFromAPageArmsTheExit()
{
    QFETCH(int, pagesSeen);
    Window w;
    for (int page = 0; page < pagesSeen; ++page)
        w.clickSys();
    w.clickRegistrar();
    QCOMPARE(w.sys()->text(), QStringLiteral("&Sair"));
    // Taken before the last click, to show that ending the game leaves the prompt in place.
    const QString prompt = w.text()->text();

    // The remaining pages are never shown: the next click on the button ends the game.
    w.clickSys();
    QCOMPARE(w.endCalls, 1);
    QCOMPARE(w.text()->text(), prompt);
}

QTEST_MAIN(tst_IntroPages)
#include "tst_intropages.moc"
