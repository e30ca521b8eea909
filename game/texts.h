// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Every text the game shows or says, in UTF-8, defined once: the views show these and never
// choose a text of their own. Line breaks inside a text are CR LF, as the game always wrote them.
namespace game::texts {

inline constexpr std::string_view kWindowCaption = "Vadelume";
inline constexpr std::string_view kTitleAtStart = "Vadelume";
inline constexpr std::string_view kTitleAnswer = "Resposta a sua pergunta";
// What the text label holds before the welcome replaces it; never seen.
inline constexpr std::string_view kTextPlaceholder = "#TEXTO";

// An ampersand marks the letter that Alt presses the button with.
inline constexpr std::string_view kCaptionStart = "&Começar";
inline constexpr std::string_view kCaptionRegister = "&Registrar";
inline constexpr std::string_view kCaptionNextPage = "Avançar >";
inline constexpr std::string_view kCaptionExit = "&Sair";

inline constexpr std::string_view kWelcome =
    "Antes de começar o jogo existe algumas informações que você deve ter. Clique em Avançar "
    "para vê-las juntamente com as intruções do jogo."
    "\r\n\r\n"
    "Caso deseje ir direto ao jogo clique em Começar."
    "\r\n\r\n"
    "Resumo das instruções: faça uma pergunta mentalmente, clique em começar e pensando nela "
    "clique no botão registrar várias vezes quando achar que deve.";

inline constexpr std::string_view kPrompt = "Concentre-se na sua pergunta e expontaneamente aperte "
                                            "várias vezes o botão Registrar.";

// The introduction pages that "Avançar >" shows one after the other before the first draw.
inline constexpr std::string_view kIntroPages[] = {
    "Intruções do Jogo: este é um jogo de  advinhação, você deve fazer uma pergunta "
    "mentalmente e então clicar no botão começar. Após isto feito o nome do botão começar se "
    "transformará em Registrar. Aleatóriamente por enquanto que pensa na sua pergunta clique "
    "em neste botão. Serão precisos 8 cliques."
    "\r\n\r\n"
    "(... informações sobre o histórico clique em avançar...)",
    "Como todo oráculo a Geomancia, nome original deste jogo, deve ser usado com cuidado. "
    "Fazer muitas perguntas no mesmo dia, ou perguntas fúteis, não adianta nada: isso só "
    "cansa e confunde as respostas. Reserve o jogo para aquilo que de fato importa. O método "
    "revela somente quem consulta o oráculo. Ele é como um espelho que se abre para o "
    "inconsciente e mostra aquilo que você já traz dentro de si. Do futuro, ele pode indicar "
    "só o que está próximo, jamais o distante. Perguntas claras e sinceras, feitas de coração "
    "aberto, sempre recebem a resposta que merecem. (...Avançar...)",
    "A palavra Geomancia é de origem grega e significa advinhação da terra, por motivos da "
    "forma original deste jogo. Para maiores informações de como este jogo funciona por favor "
    "ver arquivo Readme.",
};

// What a screen reader says of the window. The executable's own description keeps its spelling;
// this one is spoken, so it is spelt right.
inline constexpr std::string_view kWindowDescription = "Jogo de adivinhação por oráculo.";

inline constexpr std::string_view kLogoName = "Logotipo do Vadelume";
inline constexpr std::string_view kLogoDescription =
    "Um rosto em tons de azul sobre fundo vermelho-escuro.";
// The close box of the frame the window draws itself where the desktop draws none.
inline constexpr std::string_view kCloseBoxName = "Fechar";

// Printed instead of opening the window, before Qt's own messages: where there is no window
// system to open it on, and where Qt's graphical side itself would not start.
inline constexpr std::string_view kNoGraphicalSession =
    "Vadelume: o jogo precisa de uma sessão gráfica (X11 ou Wayland) e não encontrou nenhuma.";
inline constexpr std::string_view kGraphicsLibraryFailed =
    "Vadelume: a biblioteca gráfica do jogo (Qt) não conseguiu iniciar. Segue a mensagem do Qt:";

} // namespace game::texts
