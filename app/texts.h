// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Every text the window shows or compares. Captions double as the window's mode flags and are
// compared to the letter, ampersand included.
namespace texts {

inline constexpr QStringView kWindowCaption = u"Vadelume";
inline constexpr QStringView kTitleAtStart = u"Vadelume";
inline constexpr QStringView kTitleAnswer = u"Resposta a sua pergunta";
inline constexpr QStringView kTextPlaceholder = u"#TEXTO";

inline constexpr QStringView kCaptionStart = u"&Começar";
inline constexpr QStringView kCaptionRegister = u"&Registrar";
inline constexpr QStringView kCaptionNextPage = u"Avançar >";
inline constexpr QStringView kCaptionExit = u"&Sair";

inline constexpr QStringView kWelcome =
    u"Antes de começar o jogo existe algumas informações que você deve ter. Clique em Avançar "
    u"para vê-las juntamente com as intruções do jogo."
    u"\r\n\r\n"
    u"Caso deseje ir direto ao jogo clique em Começar."
    u"\r\n\r\n"
    u"Resumo das instruções: faça uma pergunta mentalmente, clique em começar e pensando nela "
    u"clique no botão registrar várias vezes quando achar que deve.";

inline constexpr QStringView kPrompt = u"Concentre-se na sua pergunta e expontaneamente aperte "
                                       u"várias vezes o botão Registrar.";

// The introduction pages that "Avançar >" shows one after the other before the first draw.
inline constexpr QStringView kIntroPages[] = {
    u"Intruções do Jogo: este é um jogo de  advinhação, você deve fazer uma pergunta "
    u"mentalmente e então clicar no botão começar. Após isto feito o nome do botão começar se "
    u"transformará em Registrar. Aleatóriamente por enquanto que pensa na sua pergunta clique "
    u"em neste botão. Serão precisos 8 cliques."
    u"\r\n\r\n"
    u"(... informações sobre o histórico clique em avançar...)",
    u"Como todo oráculo a Geomancia, nome original deste jogo, deve ser usado com cuidado. "
    u"Fazer muitas perguntas no mesmo dia, ou perguntas fúteis, não adianta nada: isso só "
    u"cansa e confunde as respostas. Reserve o jogo para aquilo que de fato importa. O método "
    u"revela somente quem consulta o oráculo. Ele é como um espelho que se abre para o "
    u"inconsciente e mostra aquilo que você já traz dentro de si. Do futuro, ele pode indicar "
    u"só o que está próximo, jamais o distante. Perguntas claras e sinceras, feitas de coração "
    u"aberto, sempre recebem a resposta que merecem. (...Avançar...)",
    u"A palavra Geomancia é de origem grega e significa advinhação da terra, por motivos da "
    u"forma original deste jogo. Para maiores informações de como este jogo funciona por favor "
    u"ver arquivo Readme.",
};

// What a screen reader says of the window. The executable's own description keeps its spelling;
// this one is spoken, so it is spelt right.
inline constexpr QStringView kWindowDescription = u"Jogo de adivinhação por oráculo.";

inline constexpr QStringView kLogoName = u"Logotipo do Vadelume";
inline constexpr QStringView kLogoDescription =
    u"Um rosto em tons de azul sobre fundo vermelho-escuro.";
// The close box of the frame the window draws itself where the desktop draws none.
inline constexpr QStringView kCloseBoxName = u"Fechar";

// Printed instead of opening the window, before Qt's own messages: where there is no window
// system to open it on, and where Qt's graphical side itself would not start.
inline constexpr QStringView kNoGraphicalSession =
    u"Vadelume: o jogo precisa de uma sessão gráfica (X11 ou Wayland) e não encontrou nenhuma.";
inline constexpr QStringView kGraphicsLibraryFailed =
    u"Vadelume: a biblioteca gráfica do jogo (Qt) não conseguiu iniciar. Segue a mensagem do Qt:";

} // namespace texts
