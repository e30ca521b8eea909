// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "announcer.h"
#include "commandbutton.h"
#include "pictures.h"
#include "platform.h"
#include "qtext.h"
#include "textfit.h"
#include "twips.h"

#include "texts.h"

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

namespace layout = game::layout;
namespace texts = game::texts;

constexpr int kBaseDpi = 96;
constexpr QStringView kTitleFamily = u"MS Sans Serif";
constexpr qreal kTitlePointSize = 13.5;
// Only as a last resort: some fonts, at some DPIs, need less than 7 points to show every text.
constexpr qreal kSmallestTextPointSize = 6.0;

QStringList qtexts(const auto &texts)
{
    QStringList list;
    for (std::string_view text : texts)
        list.append(qtext(text));
    return list;
}

QRect pixelsOf(const layout::Place &place, const QWidget &window)
{
    return toPixels(place, window.logicalDpiX(), window.logicalDpiY());
}

} // namespace

frmMain::frmMain(std::function<void()> endProgram, QWidget *parent)
    : QWidget(parent, platform::mainWindowFlags())
    , m_endProgram(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(qtext(texts::kWindowCaption));
    setAccessibleDescription(qtext(texts::kWindowDescription));
    setFixedSize(pixelsOf(layout::kClientArea, *this).size());

    createControls();
    showPictures();
    platform::prepareFont(*this);
    chooseFonts();
    // Before the window listens, so that it readies the focused button for a new caption.
    m_announcer = std::make_unique<Announcer>(m_game, *this, *cmdRegistrar, *cmdSys);
    m_game.listen([this](game::Outputs changed) { showChanges(changed); });
    Form_Load();
    centreOnScreen();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    m_ownFrame = platform::addOwnFrame(*this);
    setFixedSize(size().grownBy(m_ownFrame));

    labTítulo = new QLabel(qtext(m_game.title()), this);
    labTítulo->setObjectName(QStringLiteral("labTítulo"));
    labTítulo->setGeometry(placeOf(layout::kTitlePlace));
    labTítulo->setTextFormat(Qt::PlainText);
    labTítulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    labTexto = new QLabel(qtext(texts::kTextPlaceholder), this);
    labTexto->setObjectName(QStringLiteral("labTexto"));
    labTexto->setGeometry(placeOf(layout::kTextPlace));
    labTexto->setTextFormat(Qt::PlainText);
    labTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labTexto->setWordWrap(true);

    cmdRegistrar = new CommandButton(qtext(m_game.firstCaption()), this);
    cmdRegistrar->setObjectName(QStringLiteral("cmdRegistrar"));
    cmdRegistrar->setGeometry(placeOf(layout::kRegistrarPlace));
    connect(cmdRegistrar, &QPushButton::clicked, this, &frmMain::cmdRegistrar_Click);

    cmdSys = new CommandButton(qtext(m_game.secondCaption()), this);
    cmdSys->setObjectName(QStringLiteral("cmdSys"));
    cmdSys->setGeometry(placeOf(layout::kSysPlace));
    connect(cmdSys, &QPushButton::clicked, this, &frmMain::cmdSys_Click);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setGeometry(placeOf(layout::kLogoPlace));
    ImageLogo->setScaledContents(true);
    ImageLogo->setAccessibleName(qtext(texts::kLogoName));
    ImageLogo->setAccessibleDescription(qtext(texts::kLogoDescription));

    TimerCount = new QTimer(this);
    TimerCount->setObjectName(QStringLiteral("TimerCount"));
    TimerCount->setInterval(layout::kTickMilliseconds);
    TimerCount->setTimerType(Qt::PreciseTimer);
    connect(TimerCount, &QTimer::timeout, this, &frmMain::TimerCount_Timer);

    setTabOrder(cmdRegistrar, cmdSys);
    cmdRegistrar->setFocus(Qt::OtherFocusReason);
}

// A control's place in the client area, below the window's own frame where it draws one.
QRect frmMain::placeOf(const game::layout::Place &place) const
{
    return pixelsOf(place, *this).translated(m_ownFrame.left(), m_ownFrame.top());
}

// The texts were sized for narrower fonts than most systems have: take the largest size, at
// most the platform's own, at which every text still shows whole, before the first frame, so
// that the font never changes once shown.
void frmMain::chooseFonts()
{
    setFont(textfit::largestFitting(font(), this, labTexto->size(), textfit::kWrappedFlags,
                                    qtexts(game::everyText()), kSmallestTextPointSize));

    // Where the title's own font is missing, the window's font stands in for it: a second
    // family would cost another font file and another fallback search at start-up.
    QFont title = font();
    const bool ownFamily = QFontDatabase::hasFamily(kTitleFamily.toString());
    if (ownFamily)
        title.setFamily(kTitleFamily.toString());
    title.setPointSizeF(kTitlePointSize);
    title.setWeight(QFont::Normal);
    const QStringList titles = qtexts(game::everyTitle());
    // In the text's family, the title's likely size is the text's, scaled by how much wider the
    // box is than the wider title at the text's size: measured with the font already loaded.
    qreal likely = 0;
    if (!ownFamily) {
        const QFontMetricsF metrics(font(), this);
        qreal widest = 0;
        for (const QString &shown : titles)
            widest = std::max(widest, metrics.horizontalAdvance(shown));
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

// The label holds its placeholder until the window is loaded; then it shows what the game says.
void frmMain::Form_Load()
{
    showChanges(game::kText);
}

void frmMain::showChanges(game::Outputs changed)
{
    if (changed & game::kTitle)
        labTítulo->setText(qtext(m_game.title()));
    if (changed & game::kText)
        labTexto->setText(qtext(m_game.text()));
    if (changed & game::kFirstCaption)
        cmdRegistrar->setText(qtext(m_game.firstCaption()));
    if (changed & game::kSecondCaption)
        cmdSys->setText(qtext(m_game.secondCaption()));
    if (changed & game::kTicking) {
        if (m_game.ticking())
            TimerCount->start();
        else
            TimerCount->stop();
    }
    if (changed & game::kEnded)
        endProgram();
}

void frmMain::cmdRegistrar_Click()
{
    m_game.pressFirst();
}

void frmMain::TimerCount_Timer()
{
    m_game.tick();
}

void frmMain::cmdSys_Click()
{
    m_game.pressSecond();
}

// Nothing may happen once the game has ended: the tick stops and the controls take no input.
void frmMain::endProgram()
{
    TimerCount->stop();
    setEnabled(false);
    hide();
    m_endProgram();
}

// Closing the window ends the game at once: nothing is saved.
void frmMain::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    m_game.closeBox();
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
