// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"
#include "layout.h"

#include <QMargins>
#include <QWidget>

#include <functional>
#include <memory>

class Announcer;
class CommandButton;
class QLabel;
class QTimer;

// The game's only window: a view of the game's model. Its event procedures hand the player's acts
// and the tick to the model, and it shows the model's outputs whenever they change.
class frmMain : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(frmMain)

public:
    // endProgram runs when the game ends, by the exit button or by the window's close box; by
    // default it leaves the event loop with status 0.
    explicit frmMain(std::function<void()> endProgram = {}, QWidget *parent = nullptr);
    ~frmMain() override;

    const game::Game &model() const { return m_game; }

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
    void createControls();
    QRect placeOf(const game::layout::Place &place) const;
    void showPictures();
    void chooseFonts();
    void showChanges(game::Outputs changed);
    void endProgram();
    void centreOnScreen();
    void centreOnceFrameIsKnown();

    QLabel *labTítulo = nullptr;
    QLabel *labTexto = nullptr;
    CommandButton *cmdRegistrar = nullptr;
    CommandButton *cmdSys = nullptr;
    QLabel *ImageLogo = nullptr;
    QTimer *TimerCount = nullptr;

    game::Game m_game;
    std::unique_ptr<Announcer> m_announcer; // what a screen reader is told of the model's changes
    std::function<void()> m_endProgram;
    bool m_centredWithFrame = false;
    bool m_nativeWindowAdjusted = false;
    QMargins m_ownFrame;      // around the client area, where the window draws its own frame
    qreal m_pictureScale = 0; // of the pictures shown
};
