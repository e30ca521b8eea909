// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "commandbutton.h"
#include "pictures.h"
#include "platform.h"
#include "textfit.h"
#include "texts.h"
#include "twips.h"

#include "answer.h"
#include "catalogue.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace {

constexpr Twips kClientArea{0, 0, 5895, 3960};
constexpr Twips kTitlePlace{2520, 120, 2910, 360};
constexpr Twips kTextPlace{2520, 600, 3255, 2775};
constexpr Twips kRegisterPlace{3240, 3480, 1215, 375};
constexpr Twips kSysPlace{4560, 3480, 1215, 375};
constexpr Twips kLogoPlace{120, 120, 2220, 3705};

constexpr int kBaseDpi = 96;
constexpr int kTickMilliseconds = 500;
constexpr QStringView kTitleFamily = u"MS Sans Serif";
constexpr qreal kTitlePointSize = 13.5;
// Only as a last resort: some fonts, at some DPIs, need less than 7 points to show every text.
constexpr qreal kSmallestTextPointSize = 6.0;
constexpr std::size_t kFinalMark = oracle::kMarksPerDraw;
constexpr std::int16_t kIntroPageCount = std::size(texts::kIntroPages);

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every text that labTexto can be asked to show; the window's font must fit them all.
QStringList textsShownInTextLabel()
{
    QStringList shown{texts::kWelcome.toString(), texts::kPrompt.toString()};
    for (QStringView page : texts::kIntroPages)
        shown.append(page.toString());
    for (const oracle::FigureEntry &entry : oracle::kFigureCatalogue)
        shown.append(fromUtf8(oracle::ComposeAnswer(entry.key, entry.key)));
    return shown;
}

QRect pixelsOf(const Twips &place, const QWidget &window)
{
    return place.toPixels(window.logicalDpiX(), window.logicalDpiY());
}

} // namespace

frmMain::frmMain(std::function<void()> endProgram, QWidget *parent)
    : QWidget(parent, platform::mainWindowFlags())
    , m_endProgram(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(texts::kWindowCaption.toString());
    setAccessibleDescription(texts::kWindowDescription.toString());
    setFixedSize(pixelsOf(kClientArea, *this).size());

    createControls();
    showPictures();
    platform::prepareFont(*this);
    chooseFonts();
    Form_Load();
    centreOnScreen();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    m_ownFrame = platform::addOwnFrame(*this);
    setFixedSize(size().grownBy(m_ownFrame));

    labTítulo = new QLabel(texts::kTitleAtStart.toString(), this);
    labTítulo->setObjectName(QStringLiteral("labTítulo"));
    labTítulo->setGeometry(placeOf(kTitlePlace));
    labTítulo->setTextFormat(Qt::PlainText);
    labTítulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    labTexto = new QLabel(texts::kTextPlaceholder.toString(), this);
    labTexto->setObjectName(QStringLiteral("labTexto"));
    labTexto->setGeometry(placeOf(kTextPlace));
    labTexto->setTextFormat(Qt::PlainText);
    labTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labTexto->setWordWrap(true);

    cmdRegistrar = new CommandButton(texts::kCaptionStart.toString(), this);
    cmdRegistrar->setObjectName(QStringLiteral("cmdRegistrar"));
    cmdRegistrar->setGeometry(placeOf(kRegisterPlace));
    connect(cmdRegistrar, &QPushButton::clicked, this, &frmMain::cmdRegistrar_Click);

    cmdSys = new CommandButton(texts::kCaptionNextPage.toString(), this);
    cmdSys->setObjectName(QStringLiteral("cmdSys"));
    cmdSys->setGeometry(placeOf(kSysPlace));
    connect(cmdSys, &QPushButton::clicked, this, &frmMain::cmdSys_Click);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setGeometry(placeOf(kLogoPlace));
    ImageLogo->setScaledContents(true);
    ImageLogo->setAccessibleName(texts::kLogoName.toString());
    ImageLogo->setAccessibleDescription(texts::kLogoDescription.toString());

    TimerCount = new QTimer(this);
    TimerCount->setObjectName(QStringLiteral("TimerCount"));
    TimerCount->setInterval(kTickMilliseconds);
    TimerCount->setTimerType(Qt::PreciseTimer);
    connect(TimerCount, &QTimer::timeout, this, &frmMain::TimerCount_Timer);

    setTabOrder(cmdRegistrar, cmdSys);
    cmdRegistrar->setFocus(Qt::OtherFocusReason);
}

// A control's place in the client area, below the window's own frame where it draws one.
QRect frmMain::placeOf(const Twips &place) const
{
    return pixelsOf(place, *this).translated(m_ownFrame.left(), m_ownFrame.top());
}

// The texts were sized for narrower fonts than most systems have: take the largest size, at
// most the platform's own, at which every text still shows whole, before the first frame, so
// that the font never changes once shown.
void frmMain::chooseFonts()
{
    setFont(textfit::largestFitting(font(), this, labTexto->size(), textfit::kWrappedFlags,
                                    textsShownInTextLabel(), kSmallestTextPointSize));

    // Where the title's own font is missing, the window's font stands in for it: a second
    // family would cost another font file and another fallback search at start-up.
    QFont title = font();
    const bool ownFamily = QFontDatabase::hasFamily(kTitleFamily.toString());
    if (ownFamily)
        title.setFamily(kTitleFamily.toString());
    title.setPointSizeF(kTitlePointSize);
    title.setWeight(QFont::Normal);
    const QStringList titles{texts::kTitleAtStart.toString(), texts::kTitleAnswer.toString()};
    // In the text's family, the title's likely size is the text's, scaled by how much wider the
    // box is than the wider title at the text's size: measured with the font already loaded.
    qreal likely = 0;
    if (!ownFamily) {
        const QFontMetricsF metrics(font(), this);
        const qreal widest =
            std::max(metrics.horizontalAdvance(titles[0]), metrics.horizontalAdvance(titles[1]));
        likely = font().pointSizeF() * labTítulo->width() / widest;
    }
    labTítulo->setFont(textfit::largestFitting(title, this, labTítulo->size(),
                                               textfit::kSingleLineFlags, titles,
                                               kSmallestTextPointSize, likely));
}

// One device pixel of picture to each device pixel of its box, so that the pictures are as sharp
// as the text.
void frmMain::showPictures()
{
    const qreal ratio = devicePixelRatioF();
    const qreal scale = ratio * logicalDpiX() / kBaseDpi;
    if (scale == m_pictureScale)
        return;
    m_pictureScale = scale;
    setWindowIcon(pictures::windowIcon(scale));
    ImageLogo->setPixmap(pictures::logo(ImageLogo->size() * ratio, ratio));
}

void frmMain::Form_Load()
{
    showText(texts::kWelcome.toString());
}

// The buttons are described by the text they bring up: screen readers announce a change of the
// focused control's description, while a change in a label out of focus goes unspoken.
void frmMain::showText(const QString &text)
{
    labTexto->setText(text);
    cmdRegistrar->setAccessibleDescription(text);
    cmdSys->setAccessibleDescription(text);
}

void frmMain::cmdRegistrar_Click()
{
    if (cmdRegistrar->text() == texts::kCaptionStart)
        startDraw();
    else
        registerMark();
}

void frmMain::startDraw()
{
    MarkIndex = 1;
    TickCount = 1;
    TimerCount->start();
    cmdRegistrar->setText(texts::kCaptionRegister.toString());
    cmdSys->setText(texts::kCaptionExit.toString());
    showText(texts::kPrompt.toString());
}

void frmMain::registerMark()
{
    const bool odd = TickCount % 2 != 0;
    Marks.at(static_cast<std::size_t>(MarkIndex - 1)) = odd ? oracle::kOddMark : oracle::kEvenMark;
    if (static_cast<std::size_t>(MarkIndex) == kFinalMark)
        finishDraw();
    else
        ++MarkIndex;
}

void frmMain::finishDraw()
{
    TimerCount->stop();
    cmdRegistrar->setText(texts::kCaptionStart.toString());
    labTítulo->setText(texts::kTitleAnswer.toString());
    const oracle::ComputedFigure figure = oracle::ComputeFigureKey(Marks);
    showText(fromUtf8(oracle::ComposeAnswer(figure.figureKey, figure.rawKey)));
}

void frmMain::TimerCount_Timer()
{
    ++TickCount;
}

void frmMain::cmdSys_Click()
{
    if (cmdSys->text() == texts::kCaptionExit) {
        endProgram();
        return;
    }
    ++IntroPage;
    if (IntroPage > kIntroPageCount)
        return; // cannot happen: the last page arms the exit
    showText(texts::kIntroPages[IntroPage - 1].toString());
    if (IntroPage == kIntroPageCount)
        cmdSys->setText(texts::kCaptionExit.toString());
}

// Nothing may happen once the game has ended: the tick stops and the controls take no input.
void frmMain::endProgram()
{
    TimerCount->stop();
    setEnabled(false);
    hide();
    m_endProgram();
}

// Closing the window ends the game at once: nothing is saved and no game code runs.
void frmMain::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    TimerCount->stop();
    m_endProgram();
}

void frmMain::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// The window manager adds its frame only once the window is mapped; centre again, frame
// included, the first time its size is known.
void frmMain::centreOnceFrameIsKnown()
{
    if (!m_centredWithFrame && isVisible() && frameGeometry().size() != size()) {
        m_centredWithFrame = true;
        centreOnScreen();
    }
}

void frmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_nativeWindowAdjusted) {
        m_nativeWindowAdjusted = true;
        platform::adjustNativeWindow(*this);
        // The new screen may have another pixel density.
        connect(windowHandle(), &QWindow::screenChanged, this, &frmMain::showPictures);
    }
    // The focused button shows from the start that Space and Enter press it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    centreOnceFrameIsKnown();
}

void frmMain::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    centreOnceFrameIsKnown();
}
