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

inline constexpr QStringView kLogoName = u"Logotipo do Vadelume";
inline constexpr QStringView kLogoDescription =
    u"Um rosto em tons de azul sobre fundo vermelho-escuro.";

} // namespace texts
