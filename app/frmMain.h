// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <functional>

class CommandButton;
class QLabel;
class QTimer;
struct Twips;

// The game's only window. It keeps the state of a draw and of the introduction pages; the
// captions of its two buttons double as the mode flags.
class frmMain : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(frmMain)

public:
    // endProgram runs when the game ends, by the exit button or by the window's close box; by
    // default it leaves the event loop with status 0.
    explicit frmMain(std::function<void()> endProgram = {}, QWidget *parent = nullptr);
    ~frmMain() override;

public slots:
    void cmdRegistrar_Click();
    void cmdSys_Click();
    void TimerCount_Timer();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void Form_Load();
    void showText(const QString &text);
    void createControls();
    QRect placeOf(const Twips &place) const;
    void showPictures();
    void chooseFonts();
    void startDraw();
    void registerMark();
    void finishDraw();
    void endProgram();
    void centreOnScreen();
    void centreOnceFrameIsKnown();

    QLabel *labTítulo = nullptr;
    QLabel *labTexto = nullptr;
    CommandButton *cmdRegistrar = nullptr;
    CommandButton *cmdSys = nullptr;
    QLabel *ImageLogo = nullptr;
    QTimer *TimerCount = nullptr;

    std::int64_t TickCount = 0;
    int MarkIndex = 0; // 1 to 8 once a draw has started
    oracle::Marks Marks{};
    std::int16_t IntroPage = 0;

    std::function<void()> m_endProgram;
    bool m_centredWithFrame = false;
    bool m_nativeWindowAdjusted = false;
    QMargins m_ownFrame;      // around the client area, where the window draws its own frame
    qreal m_pictureScale = 0; // of the pictures shown
};
