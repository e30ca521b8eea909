#include "frmMain.h"

#include "commandbutton.h"
#include "identity.h"
#include "textfit.h"
#include "texts.h"

#include "oracle/answer.h"
#include "oracle/catalogue.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// The layout was drawn in twips; 15 of them make one device-independent pixel.
constexpr int kTwipsPerPixel = 15;

struct Twips {
    int left, top, width, height;
    QRect toPixels() const
    {
        return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                height / kTwipsPerPixel};
    }
};

constexpr Twips kClientArea{0, 0, 5895, 3960};
constexpr Twips kTitlePlace{2520, 120, 2910, 360};
constexpr Twips kTextPlace{2520, 600, 3255, 2775};
constexpr Twips kRegisterPlace{3240, 3480, 1215, 375};
constexpr Twips kSysPlace{4560, 3480, 1215, 375};
constexpr Twips kLogoPlace{120, 120, 2220, 3705};

constexpr int kTickMilliseconds = 500;
constexpr qreal kTitlePointSize = 13.5;
constexpr qreal kSmallestTextPointSize = 7.0;
constexpr std::size_t kFinalMark = oracle::kMarksPerDraw;
constexpr std::int16_t kIntroPageCount = std::size(texts::kIntroPages);

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every text that labTexto can be asked to show; the window's font must fit them all.
QList<QStringView> textsShownInTextLabel(const QStringList &answers)
{
    QList<QStringView> shown{texts::kWelcome, texts::kPrompt};
    for (QStringView page : texts::kIntroPages)
        shown.append(page);
    for (const QString &answer : answers)
        shown.append(answer);
    return shown;
}

void announce(QWidget *widget)
{
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace

frmMain::frmMain(std::function<void()> endProgram, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_endProgram(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(texts::kWindowCaption.toString());
    QIcon icon(QStringLiteral(":/icon-32.png"));
    icon.addFile(QStringLiteral(":/icon-16.png"));
    setWindowIcon(icon);
    setAccessibleDescription(QString::fromUtf8(identity::kDescription));
    setFixedSize(kClientArea.toPixels().size());

    createControls();
    chooseFonts();
    Form_Load();
    centreOnScreen();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    labTítulo = new QLabel(texts::kTitleAtStart.toString(), this);
    labTítulo->setObjectName(QStringLiteral("labTítulo"));
    labTítulo->setGeometry(kTitlePlace.toPixels());
    labTítulo->setTextFormat(Qt::PlainText);
    labTítulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    labTexto = new QLabel(texts::kTextPlaceholder.toString(), this);
    labTexto->setObjectName(QStringLiteral("labTexto"));
    labTexto->setGeometry(kTextPlace.toPixels());
    labTexto->setTextFormat(Qt::PlainText);
    labTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labTexto->setWordWrap(true);

    cmdRegistrar = new CommandButton(texts::kCaptionStart.toString(), this);
    cmdRegistrar->setObjectName(QStringLiteral("cmdRegistrar"));
    cmdRegistrar->setGeometry(kRegisterPlace.toPixels());
    connect(cmdRegistrar, &QPushButton::clicked, this, &frmMain::cmdRegistrar_Click);

    cmdSys = new CommandButton(texts::kCaptionNextPage.toString(), this);
    cmdSys->setObjectName(QStringLiteral("cmdSys"));
    cmdSys->setGeometry(kSysPlace.toPixels());
    connect(cmdSys, &QPushButton::clicked, this, &frmMain::cmdSys_Click);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setGeometry(kLogoPlace.toPixels());
    ImageLogo->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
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

// The texts were sized for narrower fonts than most systems have: take the largest size, at
// most the platform's own, at which every text still shows whole.
void frmMain::chooseFonts()
{
    QStringList answers;
    for (const oracle::FigureEntry &entry : oracle::kFigureCatalogue)
        answers.append(fromUtf8(entry.caption) + fromUtf8(oracle::kParagraphBreak) +
                       fromUtf8(entry.reading));
    setFont(textfit::largestFitting(font(), this, labTexto->size(), textfit::kWrappedFlags,
                                    textsShownInTextLabel(answers), kSmallestTextPointSize));

    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    QFont title(QStringLiteral("MS Sans Serif"));
    title.setStyleHint(QFont::SansSerif);
    title.setPointSizeF(kTitlePointSize);
    title.setWeight(QFont::Normal);
    labTítulo->setFont(textfit::largestFitting(
        title, this, labTítulo->size(), textfit::kSingleLineFlags,
        {texts::kTitleAtStart, texts::kTitleAnswer}, kSmallestTextPointSize));
}

void frmMain::Form_Load()
{
    labTexto->setText(texts::kWelcome.toString());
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
    labTexto->setText(texts::kPrompt.toString());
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
    labTexto->setText(fromUtf8(oracle::ComposeAnswer(figure.figureKey, figure.rawKey)));
    announce(labTexto);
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
    labTexto->setText(texts::kIntroPages[IntroPage - 1].toString());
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

// A tool window does not count as the application's last window, so closing it must end the
// game itself; nothing is saved and no game code runs.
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
void frmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_centredWithFrame && frameGeometry().size() != size()) {
        m_centredWithFrame = true;
        centreOnScreen();
    }
}

void frmMain::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_centredWithFrame && isVisible() && frameGeometry().size() != size()) {
        m_centredWithFrame = true;
        centreOnScreen();
    }
}
