// SPDX-License-Identifier: GPL-3.0-or-later
#include "window.h"

#include "oracle/answer.h"
#include "oracle/catalogue.h"

#include <QImage>

#include <cmath>

namespace {

// The lowest and rightmost inked pixel of a text drawn by a label like the given one but with
// room to spare, so that nothing is cut off.
QSize inkedExtent(const QLabel *like, const QString &text, const QFont &font)
{
    QLabel roomy;
    roomy.setFont(font);
    roomy.setAlignment(like->alignment());
    roomy.setWordWrap(like->wordWrap());
    roomy.setTextFormat(Qt::PlainText);
    roomy.resize(like->width() * 2, like->height() * 4);
    roomy.setText(text);
    if (like->wordWrap())
        roomy.setFixedWidth(like->width());

    const QImage image = roomy.grab().toImage();
    const QRgb ground = image.pixel(image.width() - 1, image.height() - 1);
    QSize extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                extent = extent.expandedTo(QSize(x + 1, y + 1));
    // In the label's own pixels, a partly inked one counting whole.
    const qreal ratio = image.devicePixelRatio();
    return {int(std::ceil(extent.width() / ratio)), int(std::ceil(extent.height() / ratio))};
}

QSize inkedExtent(const QLabel *like, const QString &text)
{
    return inkedExtent(like, text, like->font());
}

// Every text labTexto can be given: the welcome, the pages, the prompt and each answer.
QList<std::pair<QString, QString>> textsOfTheTextLabel()
{
    QList<std::pair<QString, QString>> shown;
    Window w;
    shown.append({QStringLiteral("welcome"), w.text()->text()});
    for (int page = 1; page <= 3; ++page) {
        w.clickSys();
        shown.append({QStringLiteral("page %1").arg(page), w.text()->text()});
    }
    w.clickRegistrar();
    shown.append({QStringLiteral("prompt"), w.text()->text()});
    for (const auto &entry : oracle::kFigureCatalogue) {
        std::string rawKey(1, ' ');
        rawKey += entry.key;
        const auto answer = oracle::ComposeAnswer(entry.key, rawKey);
        shown.append({QString::fromUtf8(entry.key.data(), 4), QString::fromStdString(answer)});
    }
    return shown;
}

} // namespace

class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void fontIsTheLargestThatFits();
    void titlesShowOnOneLine_data();
    void titlesShowOnOneLine();
};

void tst_TextFit::initTestCase()
{
    Window w;
    w.showSettled();
    const QFontInfo chosen(w.text()->font());
    qInfo("labTexto: %s %.1f pt; labTítulo: %s %.1f pt", qPrintable(chosen.family()),
          w.text()->font().pointSizeF(), qPrintable(QFontInfo(w.title()->font()).family()),
          w.title()->font().pointSizeF());
    QVERIFY(w.text()->font().pointSizeF() >= 7.0);
    QVERIFY(w.text()->font().pointSizeF() <= QApplication::font().pointSizeF());
}

void tst_TextFit::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &[name, text] : textsOfTheTextLabel())
        QTest::newRow(qPrintable(name)) << text;
}

void tst_TextFit::everyTextShowsWhole()
{
    QFETCH(QString, text);
    Window w;
    w.showSettled();
    const QSize inked = inkedExtent(w.text(), text);
    QVERIFY(!inked.isEmpty());
    QVERIFY2(
        inked.height() <= w.text()->height(),
        qPrintable(
            QStringLiteral("needs %1 of %2 pixels").arg(inked.height()).arg(w.text()->height())));
    QVERIFY(inked.width() <= w.text()->width());
}

void tst_TextFit::fontIsTheLargestThatFits()
{
    Window w;
    w.showSettled();
    QFont larger = w.text()->font();
    larger.setPointSizeF(larger.pointSizeF() + 0.5);
    if (larger.pointSizeF() > QApplication::font().pointSizeF())
        QSKIP("the platform's own size fits every text");
    const auto shown = textsOfTheTextLabel();
    const bool someTextIsCut = std::any_of(shown.begin(), shown.end(), [&](const auto &named) {
        return inkedExtent(w.text(), named.second, larger).height() > w.text()->height();
    });
    QVERIFY(someTextIsCut);
}

void tst_TextFit::titlesShowOnOneLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("at start") << QStringLiteral("Vadelume");
    QTest::newRow("with an answer") << QStringLiteral("Resposta a sua pergunta");
}

void tst_TextFit::titlesShowOnOneLine()
{
    QFETCH(QString, title);
    Window w;
    w.showSettled();
    const QSize inked = inkedExtent(w.title(), title);
    QVERIFY(inked.width() <= w.title()->width());
    QVERIFY(inked.height() <= w.title()->height());
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
