// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told as the game changes, recorded where the platform's bridge would
// pass it on: the notification shown with each change, and the name changes of the buttons.
#include "window.h"

#include "qtext.h"
#include "texts.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// The words are the model's, which its own tests hold to the reference copy.
const QString kWelcome = qtext(game::texts::kWelcome);
const QString kPrompt = qtext(game::texts::kPrompt);

struct Heard {
    QStringList announced;          // the notification's name each time it was shown
    QList<QAccessible::Id> renamed; // the accessible objects of buttons told of a name change
    QList<QAccessible::Id> focused;
};
Heard heard;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (!accessible)
        return;
    switch (event->type()) {
    case QAccessible::ObjectShow:   // to AT-SPI
    case QAccessible::ValueChanged: // to UI Automation
        if (accessible->role() == QAccessible::Notification)
            heard.announced.append(accessible->text(QAccessible::Name));
        break;
    case QAccessible::NameChanged:
        if (accessible->role() == QAccessible::Button)
            heard.renamed.append(QAccessible::uniqueId(accessible));
        break;
    case QAccessible::Focus:
        heard.focused.append(QAccessible::uniqueId(accessible));
        break;
    default:
        break;
    }
}

// Joined as the announcer joins what it says at once.
QString lines(const QStringList &said)
{
    return said.join(QStringLiteral("\r\n"));
}

// Presses of the focused button: the first takes the focus to the button, as Tab does.
void pressKeys(const Window &w, QPushButton *button, int presses)
{
    for (int i = 0; i < presses; ++i)
        w.press(button, Input::Space);
}

} // namespace

class tst_Announcer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void welcomesOnceWhenFirstActive();
    void announcesEachChangeOnce_data();
    void announcesEachChangeOnce();
    void focusedObjectIsNeverRenamed();
    void windowHasItsRoleAndButtonsNoText();
};

void tst_Announcer::init()
{
    heard = {};
    QAccessible::installUpdateHandler(listen);
    // As when a screen reader listens: the platform then passes events on.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
}

void tst_Announcer::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
}

void tst_Announcer::welcomesOnceWhenFirstActive()
{
    Window w;
    QVERIFY(heard.announced.isEmpty());
    w.showActive();
    QCOMPARE(heard.announced, QStringList{kWelcome});
    w.form->hide();
    w.showActive();
    QCOMPARE(heard.announced, QStringList{kWelcome});
}

void tst_Announcer::announcesEachChangeOnce_data()
{
    QTest::addColumn<int>("pages");     // presses of Avançar, with the focus on it
    QTest::addColumn<int>("registers"); // then presses of the first button, with the focus on it
    QTest::addColumn<QStringList>("announced");
    const QString page1 = qtext(game::texts::kIntroPages[0]);
    const QString page2 = qtext(game::texts::kIntroPages[1]);
    const QString page3 = qtext(game::texts::kIntroPages[2]);
    QTest::newRow("a page, the caption unchanged") << 1 << 0 << QStringList{page1};
    QTest::newRow("the last page and the focused Sair")
        << 3 << 0 << QStringList{page1, page2, lines({page3, "Sair"})};
    QTest::newRow("the prompt and the focused Registrar, not the other Sair")
        << 0 << 1 << QStringList{lines({kPrompt, "Registrar"})};
    QTest::newRow("marks that change nothing are not announced")
        << 0 << 8 << QStringList{lines({kPrompt, "Registrar"})};
    QTest::newRow("the answer under its title, and the focused Começar")
        << 0 << 9
        << QStringList{lines({kPrompt, "Registrar"}),
                       lines({"Resposta a sua pergunta", answerFor("2222"), "Começar"})};
    QTest::newRow("another draw keeps the title")
        << 0 << 10
        << QStringList{lines({kPrompt, "Registrar"}),
                       lines({"Resposta a sua pergunta", answerFor("2222"), "Começar"}),
                       lines({kPrompt, "Registrar"})};
}

void tst_Announcer::announcesEachChangeOnce()
{
    QFETCH(int, pages);
    QFETCH(int, registers);
    QFETCH(QStringList, announced);
    Window w;
    w.showActive();
    heard = {};
    pressKeys(w, w.sys(), pages);
    pressKeys(w, w.registrar(), registers);
    QCOMPARE(heard.announced, announced);
    QCOMPARE(w.endCalls, 0);
}

// Qt 6.4's AT-SPI bridge sends no new name with a name change, which Orca cannot speak: the
// object a screen reader follows as focused must never be the one renamed.
void tst_Announcer::focusedObjectIsNeverRenamed()
{
    Window w;
    w.showActive();
    heard = {};
    pressKeys(w, w.sys(), 3);       // Avançar becomes Sair
    pressKeys(w, w.registrar(), 9); // Começar, Registrar, Começar
    QVERIFY(!heard.focused.isEmpty());
#ifndef Q_OS_WIN
    for (QAccessible::Id renamed : std::as_const(heard.renamed))
        QVERIFY2(!heard.focused.contains(renamed), "the focused button was renamed");
#endif
    QCOMPARE(w.registrar()->text(), QStringLiteral("&Começar"));
    QCOMPARE(w.sys()->text(), QStringLiteral("&Sair"));
}

void tst_Announcer::windowHasItsRoleAndButtonsNoText()
{
    Window w;
    auto accessible = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object);
    };
    QCOMPARE(accessible(w.form.get())->role(), QAccessible::Window);
    QCOMPARE(accessible(w.form.get())->text(QAccessible::Name), QStringLiteral("Vadelume"));
    // Tab says the caption, not the whole text again.
    QCOMPARE(accessible(w.registrar())->text(QAccessible::Description), QString());
    QCOMPARE(accessible(w.sys())->text(QAccessible::Description), QString());
    // The title and the text stay in the tree for the screen reader's review.
    QCOMPARE(accessible(w.title())->text(QAccessible::Name), QStringLiteral("Vadelume"));
    QCOMPARE(accessible(w.text())->text(QAccessible::Name), kWelcome);
}

QTEST_MAIN(tst_Announcer)
#include "tst_announcer.moc"
