// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include "tickherald.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>

#include <array>

namespace platform {

// The browser's window system draws a normal window over the whole page with its contents at the
// top left; a dialog keeps the window's own size, centred, with its caption and close box.
Qt::WindowFlags mainWindowFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// Qt's browser platform draws a dialog's frame itself, with its caption and close box only.
QMargins addOwnFrame(QWidget &)
{
    return {};
}

namespace {

// Says to the page what the game shows, since the browser's screen readers cannot see into the
// canvas: the page reads it into a live region. Does nothing on a page without the function.
// clang-format off
EM_JS(void, vadelume_tell_page, (const char *what, const char *text), {
    if (typeof vadelumeShows === "function")
        vadelumeShows(UTF8ToString(what), UTF8ToString(text));
});
// clang-format on

void tellPage(const char *what, const QString &text)
{
    vadelume_tell_page(what, text.toUtf8().constData());
}

// A caption as it is read: without the marks of its access keys ("&&" is a real "&").
QString spokenCaption(const QString &caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        spoken.append(caption[i]);
    }
    return spoken;
}

// The texts are read as they are painted, which follows every change of them; the window's
// hiding is the end of the game, after Sair or the close box.
class PageMirror : public QObject
{
public:
    explicit PageMirror(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
        for (QLabel *label : window.findChildren<QLabel *>(QStringLiteral("labTexto")))
            watch(label, "texto");
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (button->objectName() == QLatin1String("cmdRegistrar"))
                watch(button, "botao1");
            else if (button->objectName() == QLatin1String("cmdSys"))
                watch(button, "botao2");
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::Hide)
                tellPage("fim", QString());
            return false;
        }
        if (event->type() == QEvent::Paint) {
            for (Watched &entry : m_watched)
                if (entry.widget == watched)
                    mirror(entry);
        }
        return false;
    }

private:
    struct Watched {
        QWidget *widget = nullptr;
        const char *what = nullptr;
        QString last;
    };

    void watch(QWidget *widget, const char *what)
    {
        for (Watched &entry : m_watched) {
            if (!entry.widget) {
                entry = {widget, what, {}};
                widget->installEventFilter(this);
                mirror(entry);
                return;
            }
        }
    }

    static void mirror(Watched &entry)
    {
        const auto *label = qobject_cast<const QLabel *>(entry.widget);
        const auto *button = qobject_cast<const QAbstractButton *>(entry.widget);
        const QString text = label ? label->text() : button ? spokenCaption(button->text()) : QString();
        if (text == entry.last)
            return;
        entry.last = text;
        tellPage(entry.what, text);
    }

    QWidget &m_window;
    std::array<Watched, 3> m_watched{};
};

} // namespace

void adjustNativeWindow(QWidget &window)
{
    new PageMirror(window);
    // The canvas is the screen: when it changes size (a phone turned, the browser's window
    // resized), the window is centred on it again, to stay whole in view.
    if (const QScreen *screen = window.screen())
        QObject::connect(screen, &QScreen::availableGeometryChanged, &window,
                         [&window](const QRect &room) {
                             QRect frame = window.frameGeometry();
                             frame.moveCenter(room.center());
                             window.move(frame.topLeft());
                         });
    // Firefox batches timeouts, running each up to about an eighth of its delay late: the
    // draw's tick is woken shortly before each of its timeouts, to keep to its half seconds.
    if (auto *tick = window.findChild<QTimer *>(QStringLiteral("TimerCount")))
        new TickHerald(*tick);
}

// The page's canvas draws Qt's own rendering of the fonts Qt brings along.
void prepareFont(QWidget &) {}

// A page always has its window system: no display server to look for.
// The page reads the texts and the captions itself.
void announce(QWidget &) {}

void beforeFocusedCaptionChanges(QWidget &) {}

QByteArrayList defaultDisplayPlatforms()
{
    return {};
}

bool displayServerAnswers(const QByteArray &)
{
    return true;
}

// The browser's build has no threads, and its fonts are compiled in: nothing to load early.
EarlyLoad::EarlyLoad() = default;

EarlyLoad::~EarlyLoad() = default;

void EarlyLoad::wait() {}

} // namespace platform
