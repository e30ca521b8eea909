// SPDX-License-Identifier: GPL-3.0-or-later
#include "window.h"

#include "textfit.h"

#include "answer.h"
#include "catalogue.h"

#include <QFontDatabase>
#include <QImage>

#include <cmath>

namespace {

// The window's smallest text size, which it takes only when nothing larger fits.
constexpr qreal kSmallestPointSize = 6.0;

// The families Linux desktops ship by default, each with the Debian package that brings it.
constexpr std::pair<const char *, const char *> kDesktopFamilies[] = {
    {"DejaVu Sans", "fonts-dejavu-core"}, {"Liberation Sans", "fonts-liberation2"},
    {"Noto Sans", "fonts-noto-core"},     {"Cantarell", "fonts-cantarell"},
    {"Nimbus Sans", "fonts-urw-base35"},  {"URW Bookman", "fonts-urw-base35"}};

bool onWindows()
{
    return QSysInfo::productType() == QLatin1String("windows");
}

// The fewest of a label's pixels that cover this many device pixels: where the scale is
// fractional, a device pixel the label's edge runs through is partly the label's.
int labelPixelsCovering(int devicePixels, qreal ratio)
{
    int pixels = int(std::floor(devicePixels / ratio));
    while (std::ceil(pixels * ratio) < devicePixels)
        ++pixels;
    return pixels;
}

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
    return {labelPixelsCovering(extent.width(), ratio),
            labelPixelsCovering(extent.height(), ratio)};
}

QSize inkedExtent(const QLabel *like, const QString &text)
{
    return inkedExtent(like, text, like->font());
}

// Every text labTexto can be given: the welcome, the pages, the prompt and each answer.
QList<std::pair<QString, QString>> namedTextsOfTheTextLabel()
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

// The same texts, gathered once: they do not depend on the font, and the searches below take
// them for every font.
const QStringList &textsOfTheTextLabel()
{
    static const QStringList texts = [] {
        QStringList shown;
        for (const auto &named : namedTextsOfTheTextLabel())
            shown.append(named.second);
        return shown;
    }();
    return texts;
}

} // namespace

class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopFamiliesAreInstalled_data();
    void desktopFamiliesAreInstalled();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void fontIsTheLargestThatFits();
    void titlesShowOnOneLine_data();
    void titlesShowOnOneLine();
    void choosesAsAnExhaustiveSearch_data();
    void choosesAsAnExhaustiveSearch();
    void choosesAsAnExhaustiveSearchInEveryFamily_data();
    void choosesAsAnExhaustiveSearchInEveryFamily();
};

void tst_TextFit::initTestCase()
{
    Window w;
    w.showActive();
    const QFontInfo chosen(w.text()->font());
    qInfo("labTexto: %s %.1f pt; labTítulo: %s %.1f pt", qPrintable(chosen.family()),
          w.text()->font().pointSizeF(), qPrintable(QFontInfo(w.title()->font()).family()),
          w.title()->font().pointSizeF());
    QVERIFY(w.text()->font().pointSizeF() >= kSmallestPointSize);
    QVERIFY(w.text()->font().pointSizeF() <= QApplication::font().pointSizeF());
}

// The families Linux desktops ship by default, which the searches below must run over whatever
// else the machine has installed.
void tst_TextFit::desktopFamiliesAreInstalled_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("package");
    for (const auto &[family, package] : kDesktopFamilies)
        QTest::newRow(family) << QString::fromUtf8(family) << QString::fromUtf8(package);
}

void tst_TextFit::desktopFamiliesAreInstalled()
{
    if (onWindows())
        QSKIP("Windows brings fonts of its own");
    QFETCH(QString, family);
    QFETCH(QString, package);
    QVERIFY2(QFontDatabase::hasFamily(family),
             qPrintable(QStringLiteral("%1 is missing: install %2").arg(family, package)));
}

void tst_TextFit::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &[name, text] : namedTextsOfTheTextLabel())
        QTest::newRow(qPrintable(name)) << text;
}

void tst_TextFit::everyTextShowsWhole()
{
    QFETCH(QString, text);
    Window w;
    w.showActive();
    const QSize inked = inkedExtent(w.text(), text);
    QVERIFY(!inked.isEmpty());
    QVERIFY2(
        inked.height() <= w.text()->height(),
        qPrintable(
            QStringLiteral("needs %1 of %2 pixels").arg(inked.height()).arg(w.text()->height())));
    QVERIFY2(
        inked.width() <= w.text()->width(),
        qPrintable(
            QStringLiteral("needs %1 of %2 pixels").arg(inked.width()).arg(w.text()->width())));
}

void tst_TextFit::fontIsTheLargestThatFits()
{
    Window w;
    w.showActive();
    QFont larger = w.text()->font();
    larger.setPointSizeF(larger.pointSizeF() + 0.5);
    if (larger.pointSizeF() > QApplication::font().pointSizeF())
        QSKIP("the platform's own size fits every text");
    const QStringList &shown = textsOfTheTextLabel();
    const bool someTextIsCut = std::any_of(shown.begin(), shown.end(), [&](const QString &text) {
        return inkedExtent(w.text(), text, larger).height() > w.text()->height();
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
    w.showActive();
    const QSize inked = inkedExtent(w.title(), title);
    QVERIFY(inked.width() <= w.title()->width());
    QVERIFY(inked.height() <= w.title()->height());
}

namespace {

// The families a desktop may set for its text: upright, proportional, scalable faces with
// letters (no symbols, no calligraphy: a face that comes only in italics).
QStringList textFamilies(const QStringList &families)
{
    QStringList text;
    for (const QString &family : families) {
        const QStringList styles = QFontDatabase::styles(family);
        const bool upright = std::any_of(styles.begin(), styles.end(), [&](const QString &style) {
            return !QFontDatabase::italic(family, style);
        });
        if (upright && !QFontDatabase::isPrivateFamily(family) &&
            !QFontDatabase::isFixedPitch(family) && QFontDatabase::isSmoothlyScalable(family) &&
            !QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol) &&
            !family.contains(QLatin1String("Symbol")) && !family.contains(QLatin1String("Math")))
            text.append(family);
    }
    return text;
}

// The share of the families that VADELUME_FAMILY_SHARE names as K/N, every Nth from the Kth, so
// that ctest can sweep them side by side; all of them when it is not set.
QStringList thisShare(const QStringList &families)
{
    const QString share = qEnvironmentVariable("VADELUME_FAMILY_SHARE");
    if (share.isEmpty())
        return families;
    const QStringList parts = share.split(u'/');
    const qsizetype index = parts.value(0).toInt() - 1;
    const qsizetype shares = parts.value(1).toInt();
    if (parts.size() != 2 || shares < 1 || index < 0 || index >= shares)
        qFatal("VADELUME_FAMILY_SHARE is %s, not K/N with 1 <= K <= N", qPrintable(share));
    QStringList kept;
    for (qsizetype i = index; i < families.size(); i += shares)
        kept.append(families.at(i));
    return kept;
}

// Each family at the sizes desktops set.
QList<QFont> atDesktopSizes(const QStringList &families)
{
    QList<QFont> fonts;
    for (const QString &family : families)
        for (const qreal points : {8.0, 9.0, 10.0, 11.0})
            fonts.append(QFont(family, -1)), fonts.last().setPointSizeF(points);
    return fonts;
}

// What desktops set by default, at each size: the platform font's family and the families the
// desktops ship. On Windows the dialog font is Windows' own; under Wine the Linux desktops'
// families stand in for wider ones.
QList<QFont> desktopFonts()
{
    QStringList families = {QApplication::font().family()};
    for (const auto &desktop : kDesktopFamilies)
        if (const QString family = QString::fromUtf8(desktop.first);
            QFontDatabase::hasFamily(family) && !families.contains(family))
            families.append(family);
    return atDesktopSizes(textFamilies(families));
}

QString nameOf(const QFont &font)
{
    return QStringLiteral("%1 %2").arg(font.family()).arg(font.pointSizeF());
}

void addRowPerFont(const QList<QFont> &fonts)
{
    QTest::addColumn<QFont>("font");
    for (const QFont &font : fonts)
        QTest::addRow("%s", qPrintable(nameOf(font))) << font;
}

// The largest size in half points, from the font's own down to the window's smallest, at which
// every text fits, trying each size in turn with the font the labels draw with.
qreal exhaustiveFit(QFont font, const QWidget *device, QSize box, int flags, QStringList shown)
{
    // The longest first: a size too large is then most often refuted by the first text.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (qreal size = font.pointSizeF(); size > kSmallestPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font, device);
        const bool all = std::all_of(shown.begin(), shown.end(), [&](const QString &text) {
            const QRect extent = metrics.boundingRect(QRect(QPoint(), box), flags, text);
            return extent.width() <= box.width() && extent.height() <= box.height();
        });
        if (all)
            return size;
    }
    return kSmallestPointSize;
}

// Whatever the desktop's font, the window chooses before its first frame the size an exhaustive
// search chooses with every text it can show, so that the font never changes once shown.
void choosesAsAnExhaustiveSearchWith(const QFont &font)
{
    const QFont platform = QApplication::font();
    QApplication::setFont(font);
    Window w;
    const qreal chosen = w.text()->font().pointSizeF();
    const qreal title = w.title()->font().pointSizeF();
    const QStringList &shown = textsOfTheTextLabel();
    // Drawn as the window draws its text, which may ask the system for a rendering of its own.
    QFont text = font;
    text.setHintingPreference(w.text()->font().hintingPreference());
    const qreal expected =
        exhaustiveFit(text, w.form.get(), w.text()->size(), textfit::kWrappedFlags, shown);
    text.setPointSizeF(expected);
    QFont expectedTitle = w.title()->font();
    expectedTitle.setPointSizeF(13.5);
    const qreal titleExpected =
        exhaustiveFit(expectedTitle, w.form.get(), w.title()->size(), textfit::kSingleLineFlags,
                      {QStringLiteral("Vadelume"), QStringLiteral("Resposta a sua pergunta")});
    w.showActive();
    QApplication::setFont(platform);
    QCOMPARE(chosen, expected);
    QCOMPARE(w.text()->font().pointSizeF(), expected);
    QCOMPARE(title, titleExpected);
    // And the smallest size is small enough: every text fits at the size chosen.
    const QFontMetrics metrics(w.text()->font(), w.form.get());
    const QRect box(QPoint(), w.text()->size());
    for (const QString &shownText : shown)
        QVERIFY(box.contains(metrics.boundingRect(box, textfit::kWrappedFlags, shownText)));
}

} // namespace

// The fonts desktops set, in every mix of scale and DPI.
void tst_TextFit::choosesAsAnExhaustiveSearch_data()
{
    addRowPerFont(desktopFonts());
    const QFont platform = QApplication::font();
    QTest::addRow("the platform's, %s", qPrintable(nameOf(platform))) << platform;
}

void tst_TextFit::choosesAsAnExhaustiveSearch()
{
    QFETCH(QFont, font);
    choosesAsAnExhaustiveSearchWith(font);
}

// Any family the user may pick, once: a text that does not fit with one of them fails here
// without the time of every mix growing with the fonts installed.
void tst_TextFit::choosesAsAnExhaustiveSearchInEveryFamily_data()
{
    // Wine lists the host's faces for other scripts as Latin; Windows' own font is swept above.
    if (onWindows())
        QSKIP("Windows' dialog font and the desktops' families are the fonts swept");
    addRowPerFont(
        atDesktopSizes(thisShare(textFamilies(QFontDatabase::families(QFontDatabase::Latin)))));
}

void tst_TextFit::choosesAsAnExhaustiveSearchInEveryFamily()
{
    QFETCH(QFont, font);
    choosesAsAnExhaustiveSearchWith(font);
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
